#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

enum Axis { kX, kY };

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float& operator[](Axis axis) { return axis == kX ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == kX ? x : y; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }

// Everything is laid out on a canvas of this size, with y up.
inline constexpr Vec2 kCanvasSize{720, 1280};

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // The box around both; an empty one adds nothing.
  constexpr Rect Union(const Rect& other) const {
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// What a few rectangles cover, held as a few rectangles: near ones are joined, and beyond a handful
// so are the two that waste least together.
class Region {
 public:
  void Add(const Rect& rect);
  void Add(const Region& other);
  std::span<const Rect> Rects() const { return rects; }
  bool IsEmpty() const { return rects.empty(); }
  Rect Bounds() const;
  // Each rectangle grown to whole units and cut to `within`.
  Region Snapped(const Rect& within) const;

 private:
  std::vector<Rect> rects;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float size) { return {size, size, size, size}; }
  constexpr bool operator==(const Insets&) const = default;
};

// An affine map: where the two unit vectors and the origin land.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns counter-clockwise, then moves.
  static Transform From(Vec2 position, Vec2 scale, float degrees);

  constexpr Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // The upright box around the mapped rectangle.
  Rect Apply(const Rect& rect) const;
  // This map applied after `inner`.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, Apply(inner.origin)};
  }
  // True when the map flattens everything to a line or a point.
  bool IsFlat() const;
  // A flat map has no inverse; it gives one that only undoes the move.
  Transform Inverse() const;
};

// Components from 0 to 1; the alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(int red, int green, int blue, int alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

constexpr float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace quorvel
