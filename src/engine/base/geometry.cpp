#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

float Determinant(const Transform& t) { return t.xAxis.x * t.yAxis.y - t.xAxis.y * t.yAxis.x; }

}  // namespace

float Vec2::Length() const { return std::hypot(x, y); }

Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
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
