#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace quorvel {

// Paints the square icons that stand in for missing art. Row 0 is the bottom edge. Shapes overwrite
// whole pixels, without blending, and are clipped to the square.
class IconPainter {
 public:
  // It starts transparent.
  IconPainter(int size, Pixel color) : bitmap(size, size), color(color) {}

  int Size() const { return bitmap.width; }
  // For the shapes that follow.
  void SetColor(Pixel value) { color = value; }

  void Plot(int x, int y);
  void FillCircle(int cx, int cy, int r);
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2);
  void FillRoundRect(int x0, int y0, int w, int h, int rad);
  // Stamps discs of `radius`, so the stroke is twice as wide.
  void DrawLine(int x0, int y0, int x1, int y1, int radius);
  // For these three, `thickness` is the width of the stroke. Angles run from x towards y.
  void StrokeCircle(int cx, int cy, int r, int thickness);
  void StrokeArc(int cx, int cy, int r, float startDeg, float sweepDeg, int thickness);
  void StrokeRoundRect(int x0, int y0, int w, int h, int rad, int thickness);

  Pixel At(int x, int y) const { return bitmap.At(x, Size() - 1 - y); }
  Sprite ToSprite() const { return Sprite::From(bitmap); }

 private:
  // Plots the pixels of a box, both corners included, for which `inside(x, y)` holds.
  template <class Test>
  void FillWhere(int left, int bottom, int right, int top, Test inside);

  Bitmap bitmap;
  Pixel color;
};

}  // namespace quorvel
