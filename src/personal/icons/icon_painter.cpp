#include "personal/icons/icon_painter.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kArcStepsPerDegree = 0.6f;
constexpr int kLeastArcSteps = 8;

int Square(int value) { return value * value; }

// Halves go to the even neighbour.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

bool PointInTriangle(int x, int y, int x0, int y0, int x1, int y1, int x2, int y2) {
  const auto side = [x, y](int fromX, int fromY, int toX, int toY) {
    return (x - toX) * (fromY - toY) - (fromX - toX) * (y - toY);
  };
  const auto [least, most] =
      std::minmax({side(x0, y0, x1, y1), side(x1, y1, x2, y2), side(x2, y2, x0, y0)});
  return least >= 0 || most <= 0;
}

// `x` and `y` count from the rectangle's corner.
bool InsideRoundRect(int x, int y, int w, int h, int r) {
  if ((x >= r && x < w - r) || (y >= r && y < h - r)) return true;
  const int acrossSquared = std::min(Square(x - r), Square(x - (w - 1 - r)));
  const int upSquared = std::min(Square(y - r), Square(y - (h - 1 - r)));
  return acrossSquared + upSquared <= Square(r);
}

}  // namespace

template <class Test>
void IconPainter::FillWhere(int left, int bottom, int right, int top, Test inside) {
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      if (inside(x, y)) Plot(x, y);
    }
  }
}

void IconPainter::Plot(int x, int y) {
  if (x >= 0 && x < Size() && y >= 0 && y < Size()) bitmap.At(x, Size() - 1 - y) = color;
}

void IconPainter::FillCircle(int cx, int cy, int r) {
  FillWhere(cx - r, cy - r, cx + r, cy + r,
            [&](int x, int y) { return Square(x - cx) + Square(y - cy) <= Square(r); });
}

void IconPainter::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2) {
  const auto [left, right] = std::minmax({x0, x1, x2});
  const auto [bottom, top] = std::minmax({y0, y1, y2});
  FillWhere(left, bottom, right, top,
            [&](int x, int y) { return PointInTriangle(x, y, x0, y0, x1, y1, x2, y2); });
}

void IconPainter::FillRoundRect(int x0, int y0, int w, int h, int rad) {
  FillWhere(x0, y0, x0 + w - 1, y0 + h - 1,
            [&](int x, int y) { return InsideRoundRect(x - x0, y - y0, w, h, rad); });
}

void IconPainter::DrawLine(int x0, int y0, int x1, int y1, int radius) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    FillCircle(Nearest(x0 + (x1 - x0) * t), Nearest(y0 + (y1 - y0) * t), radius);
  }
}

void IconPainter::StrokeCircle(int cx, int cy, int r, int thickness) {
  const int outer = r + thickness / 2;
  const int inner = std::max(r - thickness / 2, 0);
  FillWhere(cx - outer, cy - outer, cx + outer, cy + outer, [&](int x, int y) {
    const int distanceSquared = Square(x - cx) + Square(y - cy);
    return distanceSquared >= Square(inner) && distanceSquared <= Square(outer);
  });
}

void IconPainter::StrokeArc(int cx, int cy, int r, float startDeg, float sweepDeg, int thickness) {
  const int steps = std::max(Nearest(std::abs(sweepDeg) * kArcStepsPerDegree), kLeastArcSteps);
  for (int i = 0; i <= steps; ++i) {
    const float angle = startDeg * kRadiansPerDegree + sweepDeg * kRadiansPerDegree * i / steps;
    FillCircle(cx + Nearest(std::cos(angle) * r), cy + Nearest(std::sin(angle) * r), thickness / 2);
  }
}

void IconPainter::StrokeRoundRect(int x0, int y0, int w, int h, int rad, int thickness) {
  const int x1 = x0 + w;
  const int y1 = y0 + h;
  for (const int y : {y0, y1}) DrawLine(x0 + rad, y, x1 - rad, y, thickness / 2);
  for (const int x : {x0, x1}) DrawLine(x, y0 + rad, x, y1 - rad, thickness / 2);
  StrokeArc(x0 + rad, y0 + rad, rad, 180, 90, thickness);
  StrokeArc(x1 - rad, y0 + rad, rad, 270, 90, thickness);
  StrokeArc(x0 + rad, y1 - rad, rad, 90, 90, thickness);
  StrokeArc(x1 - rad, y1 - rad, rad, 0, 90, thickness);
}

}  // namespace quorvel
