#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

float Determinant(const Transform& t) { return t.xAxis.x * t.yAxis.y - t.xAxis.y * t.yAxis.x; }

constexpr size_t kMostRects = 6;
// Joining two boxes may paint this much that neither needs, for one pass less.
constexpr float kJoinSlack = 64 * 64;

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

// What a box around both covers that neither does, less their overlap.
float Waste(const Rect& a, const Rect& b) {
  return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersection(b));
}

}  // namespace

float Vec2::Length() const { return std::hypot(x, y); }

void Region::Add(const Rect& rect) {
  if (rect.IsEmpty()) return;
  Rect joined = rect;
  for (size_t i = 0; i < rects.size();) {
    if (Waste(rects[i], joined) <= kJoinSlack) {
      joined = joined.Union(rects[i]);
      rects.erase(rects.begin() + static_cast<ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(joined);
  if (rects.size() <= kMostRects) return;
  size_t best = 0;
  size_t other = 1;
  float least = Waste(rects[best], rects[other]);
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      if (const float waste = Waste(rects[i], rects[j]); waste < least) {
        best = i;
        other = j;
        least = waste;
      }
    }
  }
  const Rect both = rects[best].Union(rects[other]);
  rects.erase(rects.begin() + static_cast<ptrdiff_t>(other));
  rects.erase(rects.begin() + static_cast<ptrdiff_t>(best));
  Add(both);
}

void Region::Add(const Region& other) {
  for (const Rect& rect : other.rects) Add(rect);
}

Rect Region::Bounds() const {
  Rect bounds;
  for (const Rect& rect : rects) bounds = bounds.Union(rect);
  return bounds;
}

Region Region::Snapped(const Rect& within) const {
  Region snapped;
  for (const Rect& rect : rects) {
    snapped.Add(Rect{{std::floor(rect.min.x), std::floor(rect.min.y)},
                     {std::ceil(rect.max.x), std::ceil(rect.max.y)}}
                    .Intersection(within));
  }
  return snapped;
}

Transform Transform::From(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 turned{std::cos(radians), std::sin(radians)};
  return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 reach{std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                   std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y};
  return {center - reach, center + reach};
}

bool Transform::IsFlat() const { return !(std::abs(Determinant(*this)) > 1e-9f); }

Transform Transform::Inverse() const {
  Transform inverse;
  if (!IsFlat()) {
    const float determinant = Determinant(*this);
    inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
    inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
  }
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace quorvel
