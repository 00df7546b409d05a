#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace quorvel {

// SDL's software rasteriser finds a textured triangle's texels with 32-bit products of a corner's
// texel coordinate and the triangle's area in half pixels. A large picture drawn large overflows
// them: SDL 2.26 then reads far outside the texture and crashes, later versions drop the triangle.
// Cutting such triangles along a grid of squares small enough for the texture keeps every product
// in range. The pieces of triangles that share an edge share its cut points too, so no seam opens.
class SoftwareRasterCut {
 public:
  // Takes the triangles of one batch, whose texture is `width` x `height` texels (none: 0 x 0),
  // and cuts them where they need it, leaving out what falls outside `within`.
  void Take(std::span<const DrawList::Point> points, std::span<const int> indices, int width,
            int height, const Rect& within);
  // What to draw, until the next batch is taken.
  std::span<const DrawList::Point> Points() const { return shownPoints; }
  std::span<const int> Indices() const { return shownIndices; }

 private:
  // False when no triangle needs it; the pieces are then left as they were.
  bool Cut(std::span<const DrawList::Point> from, std::span<const int> corners, int width,
           int height, const Rect& within);

  std::vector<DrawList::Point> rounded;
  std::vector<DrawList::Point> points;
  std::vector<int> indices;
  std::span<const DrawList::Point> shownPoints;
  std::span<const int> shownIndices;
};

}  // namespace quorvel
