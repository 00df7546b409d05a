#include "engine/render/window.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/text/text_block.h"

namespace quorvel {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The pixel whose bottom left corner is this point of the canvas.
Pixel PixelAt(const Bitmap& shot, int x, int y) { return shot.At(x, shot.height - 1 - y); }

// The box around everything that is not black.
Rect Ink(const Bitmap& shot) {
  Rect ink{kCanvasSize, {}};
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (PixelAt(shot, x, y).r < 64) continue;
      ink.min = {std::min<float>(ink.min.x, x), std::min<float>(ink.min.y, y)};
      ink.max = {std::max<float>(ink.max.x, x + 1), std::max<float>(ink.max.y, y + 1)};
    }
  }
  return ink;
}

TEST(Window, OneListDrawsAlikeInOneWindowAfterAnother) {
  Bitmap flag(16, 16, kBlue);
  std::fill_n(flag.pixels.begin(), 16 * 8, kRed);
  DrawList list;
  Painter painter(list, 1);
  painter.DrawSprite(Sprite::From(flag), {{200, 0}, {300, 100}}, kWhite);
  painter.FillRect({{400, 0}, {500, 100}}, {0, 0, 1}, 50);
  painter.state.clip = {{10, 20}, {30, 40}};
  painter.FillRect({{0, 0}, {100, 100}}, {1, 0, 0});

  for (const auto kind :
       {Window::Kind::Software, Window::Kind::Offscreen, Window::Kind::Software}) {
    const Bitmap shot = Window(kind, "").Capture(list);
    ASSERT_EQ(shot.pixels.size(), 720 * 1280);
    const std::tuple<int, int, Pixel> expected[] = {
        {250, 90, kRed}, {250, 10, kBlue},     {450, 50, kBlue}, {403, 3, kBlackPixel},
        {10, 20, kRed},  {9, 20, kBlackPixel}, {29, 39, kRed},   {29, 40, kBlackPixel}};
    for (const auto& [x, y, pixel] : expected)
      EXPECT_EQ(PixelAt(shot, x, y), pixel) << x << "," << y;
  }
}

TEST(Window, ChineseTextIsCenteredInItsBoxAtEverySize) {
  Window window(Window::Kind::Software, "");
  // Later sizes are added to an atlas that the window has already copied.
  for (const int size : {20, 64, 400}) {
    DrawList list;
    Painter painter(list, 1);
    TextBlock("国", {.size = size}, kCanvasSize).Draw(painter, {}, kWhite);
    const Rect ink = Ink(window.Capture(list));
    EXPECT_NEAR(ink.Height(), size * 0.88, size * 0.1);
    EXPECT_LE((ink.Center() - kCanvasSize / 2).Length(), 1 + size * 0.03) << size;
  }
}

TEST(Window, WithoutADisplayTheDesktopKindFails) {
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("XDG_RUNTIME_DIR");
  setenv("DISPLAY", "/nowhere", 1);
  EXPECT_THROW(Window(Window::Kind::Desktop, ""), std::runtime_error);
}

}  // namespace
}  // namespace quorvel
