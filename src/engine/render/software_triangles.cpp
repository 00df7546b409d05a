#include "engine/render/software_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace quorvel {
namespace {

using Point = DrawList::Point;

// Half of what SDL's products hold, which leaves room for its own rounding.
constexpr int64_t kLargestProduct = std::numeric_limits<int32_t>::max() / 2;
// Beyond this a coordinate is far off the canvas, and only its size matters.
constexpr float kFarthest = 1 << 24;

// NaN gives zero.
float OnTexture(float share) { return share > 0 ? std::min(share, 1.f) : 0; }

// As SDL places a corner: truncated to whole pixels and whole texels.
int64_t Truncated(float value) {
  if (!(std::abs(value) < kFarthest)) return value > 0 ? int64_t{1} << 24 : -(int64_t{1} << 24);
  return static_cast<int64_t>(value);
}

// The largest product of a texel coordinate and the area that SDL works out for this triangle, a
// cross product of two sides in half pixels: four times that in whole ones.
int64_t Product(const Point& a, const Point& b, const Point& c, int width, int height) {
  const int64_t abX = Truncated(b.position.x) - Truncated(a.position.x);
  const int64_t abY = Truncated(b.position.y) - Truncated(a.position.y);
  const int64_t acX = Truncated(c.position.x) - Truncated(a.position.x);
  const int64_t acY = Truncated(c.position.y) - Truncated(a.position.y);
  const int64_t area = 4 * std::abs(abX * acY - abY * acX);
  int64_t texel = 0;
  for (const Point* corner : {&a, &b, &c}) {
    texel = std::max({texel, std::abs(Truncated(corner->uv.x * static_cast<float>(width))),
                      std::abs(Truncated(corner->uv.y * static_cast<float>(height)))});
  }
  return area * texel;
}

// The side of the squares that keep every piece's product in range for textures up to `texels`
// on a side: a piece within one spans one pixel more once truncated.
float SquareSide(int texels) {
  const double side = std::sqrt(static_cast<double>(kLargestProduct) / (4.0 * texels)) - 1;
  return static_cast<float>(std::max(std::floor(side), 8.0));
}

// A corner with its colour in fractions, so that cut points do not round twice.
struct Corner {
  Vec2 position;
  std::array<float, 4> color{};
  Vec2 uv;

  static Corner From(const Point& point) {
    const auto channel = [](uint8_t value) { return static_cast<float>(value); };
    const Pixel color = point.color;
    return {point.position,
            {channel(color.r), channel(color.g), channel(color.b), channel(color.a)},
            point.uv};
  }

  Point ToPoint() const {
    const auto byte = [](float value) {
      return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5f), 0.f, 255.f));
    };
    return {position, {byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3])}, uv};
  }
};

// Where the edge between two corners meets the line at `line` on `axis`. An edge is always taken
// from the same end, so that the triangles on either side of it cut it at the same point.
Corner Crossing(const Corner& p, const Corner& q, Axis axis, float line) {
  const bool isReversed =
      std::tie(q.position.x, q.position.y) < std::tie(p.position.x, p.position.y);
  const Corner& from = isReversed ? q : p;
  const Corner& to = isReversed ? p : q;
  const float share = (line - from.position[axis]) / (to.position[axis] - from.position[axis]);
  Corner crossing;
  crossing.position = Lerp(from.position, to.position, share);
  crossing.position[axis] = line;
  for (size_t channel = 0; channel < crossing.color.size(); ++channel) {
    crossing.color[channel] = Lerp(from.color[channel], to.color[channel], share);
  }
  crossing.uv = Lerp(from.uv, to.uv, share);
  return crossing;
}

// Keeps the part of a convex polygon on one side of a line: where `axis` is at least `line`, or
// at most.
void KeepSide(std::vector<Corner>& polygon, std::vector<Corner>& kept, Axis axis, float line,
              bool keepsAbove) {
  kept.clear();
  const auto isKept = [&](const Corner& corner) {
    return keepsAbove ? corner.position[axis] >= line : corner.position[axis] <= line;
  };
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Corner& before = polygon[(index + polygon.size() - 1) % polygon.size()];
    const Corner& corner = polygon[index];
    if (isKept(corner) != isKept(before)) kept.push_back(Crossing(before, corner, axis, line));
    if (isKept(corner)) kept.push_back(corner);
  }
  polygon.swap(kept);
}

// Gives each corner of a triangle the texel coordinate along `axis` that makes SDL read what
// OpenGL's nearest texel would be: whole, and one further out on the far side, which SDL takes one
// in again. `size` texels lie along the axis, and the copy has one more.
void PlaceTexels(std::array<Point, 3>& corners, Axis axis, int size) {
  std::array<int, 3> texels{};
  for (size_t corner = 0; corner < corners.size(); ++corner) {
    texels[corner] = static_cast<int>(std::floor(corners[corner].uv[axis] * size + 0.5f));
  }
  const auto [least, most] = std::ranges::minmax(texels);
  for (size_t corner = 0; corner < corners.size(); ++corner) {
    const int texel = texels[corner] + (most > least && texels[corner] == most ? 1 : 0);
    // SDL refuses a share beyond one, and the last texel is read at one exactly.
    corners[corner].uv[axis] =
        texel > size ? 1.f : (static_cast<float>(texel) + 0.5f) / static_cast<float>(size + 1);
  }
}

}  // namespace

void SoftwareTriangles::Take(std::span<const Point> given, std::span<const int> givenIndices,
                             int width, int height, const Rect& within) {
  // SDL truncates a corner to whole pixels, which moves it up to a pixel up and left. Rounded
  // first, it covers the pixels whose centres lie inside, as OpenGL does. It reads texels wherever
  // the corners point, so they stay on the texture.
  rounded.resize(given.size());
  for (size_t index = 0; index < given.size(); ++index) {
    const Point& point = given[index];
    rounded[index] = {{std::floor(point.position.x + 0.5f), std::floor(point.position.y + 0.5f)},
                      point.color,
                      {OnTexture(point.uv.x), OnTexture(point.uv.y)}};
  }
  shownIndices = givenIndices;
  shownPoints = rounded;
  if (width <= 0 || height <= 0) return;
  // The copy has a texel more each way, and a corner may be moved onto it.
  if (Cut(rounded, givenIndices, width + 2, height + 2, within)) {
    shownPoints = points;
    shownIndices = indices;
  }
  placed.clear();
  placedIndices.clear();
  for (size_t first = 0; first + 2 < shownIndices.size(); first += 3) {
    std::array<Point, 3> corners{};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
      corners[corner] = shownPoints[static_cast<size_t>(shownIndices[first + corner])];
    }
    PlaceTexels(corners, kX, width);
    PlaceTexels(corners, kY, height);
    for (const Point& corner : corners) {
      placedIndices.push_back(static_cast<int>(placed.size()));
      placed.push_back(corner);
    }
  }
  shownPoints = placed;
  shownIndices = placedIndices;
}

Bitmap SoftwareTriangles::WithEdgesRepeated(const Bitmap& bitmap, bool withLastRow) {
  if (bitmap.IsEmpty()) return bitmap;
  Bitmap repeated(bitmap.width + 1, bitmap.height + (withLastRow ? 1 : 0));
  for (int row = 0; row < repeated.height; ++row) {
    const Pixel* from = &bitmap.At(0, std::min(row, bitmap.height - 1));
    Pixel* to = &repeated.At(0, row);
    std::copy_n(from, bitmap.width, to);
    to[bitmap.width] = from[bitmap.width - 1];
  }
  return repeated;
}

bool SoftwareTriangles::Cut(std::span<const Point> from, std::span<const int> corners, int width,
                            int height, const Rect& within) {
  const auto triangle = [&](size_t first, int corner) -> const Point& {
    return from[static_cast<size_t>(corners[first + static_cast<size_t>(corner)])];
  };
  bool isNeeded = false;
  for (size_t first = 0; first + 2 < corners.size() && !isNeeded; first += 3) {
    isNeeded = Product(triangle(first, 0), triangle(first, 1), triangle(first, 2), width, height) >
               kLargestProduct;
  }
  if (!isNeeded) return false;

  // Every triangle that crosses a line of the grid is cut, so that those beside a large one are
  // cut where it is.
  const float side = SquareSide(std::max(width, height));
  points.clear();
  indices.clear();
  std::vector<Corner> polygon;
  std::vector<Corner> kept;
  const auto add = [&](const Point& point) {
    indices.push_back(static_cast<int>(points.size()));
    points.push_back(point);
  };
  for (size_t first = 0; first + 2 < corners.size(); first += 3) {
    Rect bounds{triangle(first, 0).position, triangle(first, 0).position};
    for (const int corner : {1, 2}) {
      const Vec2 at = triangle(first, corner).position;
      bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
      bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
    }
    const auto square = [&](float value) {
      return std::floor(std::clamp(value, -kFarthest, kFarthest) / side);
    };
    if (square(bounds.min.x) == square(bounds.max.x) &&
        square(bounds.min.y) == square(bounds.max.y)) {
      for (const int corner : {0, 1, 2}) add(triangle(first, corner));
      continue;
    }
    // What lies outside the area drawn is not drawn anyway.
    const Rect shown = bounds.Intersection(within);
    if (shown.IsEmpty()) continue;
    const Vec2 low{square(shown.min.x), square(shown.min.y)};
    const Vec2 high{square(shown.max.x), square(shown.max.y)};
    for (float row = low.y; row <= high.y; ++row) {
      for (float column = low.x; column <= high.x; ++column) {
        polygon.assign({Corner::From(triangle(first, 0)), Corner::From(triangle(first, 1)),
                        Corner::From(triangle(first, 2))});
        KeepSide(polygon, kept, kX, column * side, true);
        KeepSide(polygon, kept, kX, (column + 1) * side, false);
        KeepSide(polygon, kept, kY, row * side, true);
        KeepSide(polygon, kept, kY, (row + 1) * side, false);
        for (size_t corner = 1; corner + 1 < polygon.size(); ++corner) {
          add(polygon[0].ToPoint());
          add(polygon[corner].ToPoint());
          add(polygon[corner + 1].ToPoint());
        }
      }
    }
  }
  return true;
}

}  // namespace quorvel
