#pragma once

#include <cstdint>
#include <string>

#include "engine/render/bitmap.h"

namespace quorvel {

// How far two drawings of one canvas by different renderers differ.
//
// Renderers may differ in what nobody notices: OpenGL filters between texels where SDL's software
// rasteriser takes the nearest one, so a picture or a text drawn between pixels is sharper in one
// than in the other, and an edge may fall a pixel further. So a pixel matches when each of its
// channels lies within the range of the other drawing's pixels around it, one pixel each way,
// give or take a tenth of the scale; the pixels that still differ lie scattered along edges. A
// difference that someone sees is not scattered: a shape missing, moved by more than a pixel or
// drawn in another colour fills whole squares with mismatches. Each drawing's pixels are matched
// against the other's, and two drawings are alike when at most 1 % of those matches fail, and at
// most a quarter of those in any square of 16 x 16 pixels.
struct Likeness {
  int64_t mismatched = 0;
  int64_t matched = 0;  // tried: every pixel, both ways
  int worstSquare = 0;  // its mismatches
  int squareX = 0;      // its top left corner, in pixels from the top left of the canvas
  int squareY = 0;

  bool IsClose() const;
  std::string Describe() const;
};

Likeness Compare(const Bitmap& one, const Bitmap& other);

}  // namespace quorvel
