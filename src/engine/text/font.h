#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/font_finder.h"

namespace quorvel {

// The picture of one character: white with its shape in the alpha, unless it has its own colours.
struct GlyphPicture {
  Bitmap bitmap;
  int left = 0;  // from the pen to its left edge
  int top = 0;   // from the baseline up to its top edge
  bool isColored = false;
};

// One open face. It serves every size, so a new size costs no memory.
class Font {
 public:
  // Pen positions within a pixel at which a glyph can be rendered.
  static constexpr int kPhases = 3;

  // A plain face is thickened when `bold` asks for it. A file that cannot be read has no glyphs.
  Font(const FontFile& file, bool bold);
  ~Font();

  bool Has(char32_t codePoint) const;
  // In font sizes.
  float Advance(char32_t codePoint);
  // Fitted to the pixel grid, which keeps the many strokes of a Chinese character apart.
  GlyphPicture Render(char32_t codePoint, float pixelSize);
  // Moved right by `phase` parts of a pixel, which keeps narrow letters evenly spaced.
  GlyphPicture RenderShifted(char32_t codePoint, float pixelSize, int phase);

 private:
  struct Face;

  GlyphPicture RenderColored(char32_t codePoint, float pixelSize);

  // The large pictures that the last shifted glyphs were reduced from: a glyph moving across the
  // pixel grid asks for its other phases soon after.
  struct Large {
    char32_t codePoint = 0;
    float pixelSize = 0;
    GlyphPicture picture;
  };
  static constexpr size_t kLargeKept = 16;

  std::unique_ptr<Face> face;
  bool isColored;
  std::vector<Large> large;
  size_t nextLarge = 0;
};

}  // namespace quorvel
