#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace quorvel {

// Sets batches up for SDL's software rasteriser, which draws a texture's triangles otherwise than
// OpenGL in three ways:
// - It finds texels with 32-bit products of a corner's texel coordinate and the triangle's area in
//   half pixels. A large picture drawn large overflows them: SDL 2.26 then reads far outside the
//   texture and crashes, later versions drop the triangle. Such triangles are cut along a grid of
//   squares small enough for the texture, so that every product stays in range; the pieces of
//   triangles that share an edge share its cut points too, so no seam opens.
// - It truncates corners to whole pixels and texels. They are rounded first instead.
// - It reads a triangle's texels from the nearest texel, taking those on its far side one texel
//   in, which would drop a texel from every picture. Those corners are moved one texel further
//   out, onto a copy of the texture whose last column and row are repeated once more.
class SoftwareTriangles {
 public:
  // Takes the triangles of one batch, whose texture is `width` x `height` texels before its last
  // column and row are repeated (none: 0 x 0). Where it cuts a triangle, the pieces outside
  // `within` are left out.
  void Take(std::span<const DrawList::Point> points, std::span<const int> indices, int width,
            int height, const Rect& within);
  // What to draw, until the next batch is taken.
  std::span<const DrawList::Point> Points() const { return shownPoints; }
  std::span<const int> Indices() const { return shownIndices; }

  // The copy of a texture, or of some of its rows, to draw with: with its last column, and if
  // asked its last row, repeated once more.
  static Bitmap WithEdgesRepeated(const Bitmap& bitmap, bool withLastRow);

 private:
  // False when no triangle needs it; the pieces are then left as they were.
  bool Cut(std::span<const DrawList::Point> from, std::span<const int> corners, int width,
           int height, const Rect& within);

  std::vector<DrawList::Point> rounded;
  std::vector<DrawList::Point> points;
  std::vector<int> indices;
  std::vector<DrawList::Point> placed;
  std::vector<int> placedIndices;
  std::span<const DrawList::Point> shownPoints;
  std::span<const int> shownIndices;
};

}  // namespace quorvel
