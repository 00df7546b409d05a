/*
 * Pastes white, translucent and coloured pieces into one atlas while writing the same pixels into
 * a plain bitmap, then compares the two, once for the whole atlas and once for the rows changed
 * after a noted revision.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// What the atlas must hold: every paste laid over a clear white picture, wider than it is high.
TEST(Texture, AnAtlasGivesBackWhatWasPastedWhetherWhiteOrColoured) {
  const auto atlas = Texture::MakeAtlas(16, 8);
  Bitmap expected(16, 8, {255, 255, 255, 0});
  const auto paste = [&](const Bitmap& piece, int x, int y) {
    atlas->Paste(piece, x, y);
    for (int row = 0; row < piece.height; ++row) {
      for (int column = 0; column < piece.width; ++column) {
        expected.At(x + column, y + row) = piece.At(column, row);
      }
    }
  };
  paste(Bitmap(Texture::kWhiteCorner, Texture::kWhiteCorner, {255, 255, 255, 255}), 0, 0);
  // Noted after the corner is pasted, so its rows stay out of the change: ink covers rows 3 and 4,
  // emoji rows 4 to 6, giving 3 up to but not including 7.
  const size_t before = atlas->Revision();
  Bitmap ink(3, 2, {255, 255, 255, 90});
  ink.At(1, 1).a = 0;
  paste(ink, 4, 3);
  Bitmap emoji(2, 3, {200, 40, 10, 255});
  emoji.At(0, 0) = {255, 255, 255, 30};
  paste(emoji, 9, 4);

  EXPECT_EQ(atlas->RowsOf({0, 8}).pixels, expected.pixels);
  EXPECT_EQ(atlas->Pixels().pixels, expected.pixels);
  const Texture::Rows changed = atlas->ChangedSince(before);
  EXPECT_EQ(changed.from, 3);
  EXPECT_EQ(changed.to, 7);
  EXPECT_EQ(atlas->RowsOf(changed).pixels,
            expected.Cropped(0, changed.from, 16, changed.to - changed.from).pixels);
}

}  // namespace
}  // namespace quorvel
