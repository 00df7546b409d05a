/*
 * Opens one font file with SDL_ttf and gives the advances and pictures of its characters. The face
 * is shared by all sizes, so each method that measures or draws sets the size it needs first.
 * Render draws at the final size, RenderShifted draws larger and averages down, and both hand a
 * coloured font to RenderColored. Has allows for a file that did not open, so ask it before the
 * other methods.
 */
#include "engine/text/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/surface.h"

namespace quorvel {
namespace {

// Advances come in whole pixels; at this size that is a step of a thousandth of the font size.
constexpr float kMeasuringSize = 1000;
// Sizes are whole points. At a quarter of 72 dots to the inch, a point is a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;
// Emoji come as pictures of one size, which are scaled to this place, in font sizes.
constexpr float kEmojiAdvance = 1.2f;
constexpr float kEmojiMiddle = 0.38f;

struct Metrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

// Rounds down below zero too, where plain division rounds towards zero: -1 by 3 gives -1, not 0.
int FloorDivide(int value, int divisor) {
  return (value - (value < 0 ? divisor - 1 : 0)) / divisor;
}

// Cuts the transparent border and moves the origin to match, so the shape stays put: two empty
// columns and three empty rows add 2 to left and take 3 from top.
GlyphPicture Trimmed(const GlyphPicture& glyph) {
  const Bitmap& bitmap = glyph.bitmap;
  int left = bitmap.width;
  int top = bitmap.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest one with a visible pixel is the lowest.
      bottom = y + 1;
    }
  }
  return {bitmap.Cropped(left, top, right - left, bottom - top), glyph.left + left,
          glyph.top - top};
}

// Averages squares of `factor` pixels, on a grid through the pen.
GlyphPicture Reduced(const GlyphPicture& large, int factor) {
  if (large.bitmap.IsEmpty()) return {};
  // The edges are rounded outwards to whole squares. With factor 3, a left of -2 becomes -1 with 1
  // column of padding, and a top of 10 becomes 4 with 2 rows.
  const int left = FloorDivide(large.left, factor);
  const int top = -FloorDivide(-large.top, factor);
  const int padLeft = large.left - left * factor;
  const int padTop = top * factor - large.top;
  Bitmap bitmap((padLeft + large.bitmap.width + factor - 1) / factor,
                (padTop + large.bitmap.height + factor - 1) / factor);
  std::vector<int> sums(bitmap.pixels.size());
  for (int y = 0; y < large.bitmap.height; ++y) {
    int* row = &sums[static_cast<size_t>((y + padTop) / factor) * bitmap.width];
    for (int x = 0; x < large.bitmap.width; ++x)
      row[(x + padLeft) / factor] += large.bitmap.At(x, y).a;
  }
  std::ranges::transform(sums, bitmap.pixels.begin(), [factor](int sum) {
    // Squares that reach past the large picture are still divided by the full area, so what is
    // missing counts as transparent.
    return Pixel{255, 255, 255, static_cast<uint8_t>(sum / (factor * factor))};
  });
  return {std::move(bitmap), left, top};
}

}  // namespace

struct Font::Face {
  explicit Face(const FontFile& file) {
    // SDL_ttf counts its initialisations, so each face can pair its own TTF_Init with a TTF_Quit.
    TTF_Init();
    font = TTF_OpenFontIndex(file.path.c_str(), 0, file.index);
  }

  ~Face() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  // A copy would close the same font twice.
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  void SetSize(float pixels) {
    // For example, 12.3 pixels are 49.2 points, rounded to 49, which gives 12.25 pixels.
    const int wanted = std::max(static_cast<int>(std::lround(pixels * kPointsPerPixel)), 1);
    // Stores the new size and returns early if it was already set.
    if (std::exchange(points, wanted) == wanted) return;
    TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch);
  }

  Metrics Measure(char32_t codePoint) const {
    Metrics glyph;
    TTF_GlyphMetrics32(font, codePoint, &glyph.left, &glyph.right, &glyph.bottom, &glyph.top,
                       &glyph.advance);
    return glyph;
  }

  Bitmap Draw(char32_t codePoint) const {
    return ToBitmap(Surface(TTF_RenderGlyph32_Blended(font, codePoint, {255, 255, 255, 255})));
  }

  TTF_Font* font = nullptr;
  int points = 0;
};

Font::Font(const FontFile& file, bool bold)
    : face(std::make_unique<Face>(file)), isColored(file.isColored) {
  if (!face->font) {
    LogOnce(fmt::format("无法打开字体 {}: {}", file.path, TTF_GetError()));
    return;
  }
  TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
  // Thickening is for plain faces only: a bold file would become too heavy.
  if (bold && !file.isBold && !isColored) TTF_SetFontStyle(face->font, TTF_STYLE_BOLD);
}

Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
  return face->font && TTF_GlyphIsProvided32(face->font, codePoint) != 0;
}

float Font::Advance(char32_t codePoint) {
  if (isColored) return kEmojiAdvance;
  face->SetSize(kMeasuringSize);
  return face->Measure(codePoint).advance / kMeasuringSize;
}

GlyphPicture Font::Render(char32_t codePoint, float pixelSize) {
  if (isColored) return RenderColored(codePoint, pixelSize);
  face->SetSize(pixelSize);
  // The picture is a line of text, grown where the glyph reaches left of the pen or above the line.
  const Metrics metrics = face->Measure(codePoint);
  // A glyph that begins 2 pixels right of the pen has a picture that begins at the pen; Trimmed
  // then cuts the empty columns and makes left 2.
  return Trimmed({face->Draw(codePoint), std::min(metrics.left, 0),
                  std::max(metrics.top, TTF_FontAscent(face->font))});
}

GlyphPicture Font::RenderShifted(char32_t codePoint, float pixelSize, int phase) {
  if (isColored) return RenderColored(codePoint, pixelSize);
  auto found = std::ranges::find_if(large, [&](const Large& kept) {
    return kept.codePoint == codePoint && kept.pixelSize == pixelSize;
  });
  if (found == large.end()) {
    // At kPhases times the size, one large pixel is one phase of a final pixel.
    Large rendered{codePoint, pixelSize, Render(codePoint, pixelSize * kPhases)};
    if (large.size() < kLargeKept) {
      found = large.insert(large.end(), std::move(rendered));
    } else {
      // Once the store is full, entries are replaced in turn, the oldest first.
      found = large.begin() +
              static_cast<ptrdiff_t>(std::exchange(nextLarge, (nextLarge + 1) % kLargeKept));
      *found = std::move(rendered);
    }
  }
  GlyphPicture& picture = found->picture;
  // Shifting the kept picture and putting it back saves a copy of its bitmap. With a left of 3,
  // phase 1 makes 4, which Reduced turns into pixel 1 with one column of padding.
  picture.left += phase;
  GlyphPicture reduced = Reduced(picture, kPhases);
  picture.left -= phase;
  return reduced;
}

GlyphPicture Font::RenderColored(char32_t codePoint, float pixelSize) {
  face->SetSize(pixelSize);
  const Bitmap whole = face->Draw(codePoint);
  if (whole.IsEmpty()) return {};
  // At size 20 a square picture becomes 24 by 24. Its middle lies 7.6 above the baseline, so its
  // top is at 19.6, rounded to 20.
  const int width = std::max(static_cast<int>(std::lround(pixelSize * kEmojiAdvance)), 1);
  const int height = std::max(width * whole.height / whole.width, 1);
  const auto top = static_cast<int>(std::lround(pixelSize * kEmojiMiddle + height / 2.f));
  return {whole.Resized(width, height), 0, top, true};
}

}  // namespace quorvel
