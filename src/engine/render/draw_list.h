#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace quorvel {

class Texture;

// One frame as triangles, in as few batches as their order allows. Positions are pixels from the
// top left corner of the canvas. Clearing keeps the memory for the next frame.
class DrawList {
 public:
  struct Point {
    Vec2 position;
    Pixel color;
    Vec2 uv;  // from the top left of the texture; zero for flat colour
  };

  struct Batch {
    std::shared_ptr<Texture> texture;  // none for flat colour
    int level = 0;
    Rect clip;
    size_t firstPoint = 0;
    size_t firstIndex = 0;
  };

  // A part of the canvas that is painted afresh: cleared, then drawn by the batches from the next
  // one on, up to the next area. A list without areas paints all of the canvas.
  struct Area {
    Rect rect;
    size_t firstBatch = 0;
  };

  // A list that only measures keeps what its shapes cover and none of their points.
  void SetMeasuring(bool value) { measuring = value; }
  bool IsMeasuring() const { return measuring; }
  // A list that records keeps each shape apart, so that it can be added to others again.
  void SetRecording(bool value) { recording = value; }
  // Adds the shapes recorded in `other`, as they were begun, with their clips cut to `limit`.
  void AddRecorded(const DrawList& other, const Rect& limit);
  // What AddRecorded would add to the cover for that limit, without adding anything.
  Rect RecordedCover(const Rect& limit) const;
  // Counts the rectangle as touched, as a shape within it would.
  void AddCovered(const Rect& rect) { covered = covered.Union(rect); }

  void Clear();
  void BeginArea(const Rect& rect);
  std::span<const Area> Areas() const { return areas; }

  // Starts a shape that stays within `bounds`. Its points are numbered from zero.
  void BeginShape(const std::shared_ptr<Texture>& texture, int level, const Rect& clip,
                  const Rect& bounds);
  void AddPoint(const Point& point) { points.push_back(point); }
  void AddPoints(std::span<const Point> more) {
    points.insert(points.end(), more.begin(), more.end());
  }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(shapeStart + a);
    indices.push_back(shapeStart + b);
    indices.push_back(shapeStart + c);
  }
  void AddQuad(int a, int b, int c, int d) {
    const size_t at = indices.size();
    indices.resize(at + 6);
    int* to = indices.data() + at;
    for (const int corner : {a, b, c, a, c, d}) *to++ = shapeStart + corner;
  }
  // Room for `count` more points, which the caller fills in.
  Point* MorePoints(size_t count) {
    const size_t at = points.size();
    points.resize(at + count);
    return points.data() + at;
  }
  // Three for each triangle.
  void AddTriangles(std::span<const int> corners);

  // What the shapes begun since the last call may touch, in pixels: their bounds within their
  // clips.
  Rect TakeCovered() { return std::exchange(covered, {}); }

  std::span<const Point> Points() const { return points; }
  std::span<const Batch> Batches() const { return batches; }
  std::span<const Point> PointsOf(size_t batch) const;
  // They count from the first point of the batch.
  std::span<const int> IndicesOf(size_t batch) const;

 private:
  // Leaves plain values that it adds unset, for a copy to fill in.
  template <class T>
  struct Unset : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = Unset<U>;
    };
    Unset() = default;
    template <class U>
    Unset(const Unset<U>&) {}
    template <class U>
    void construct(U* at) {
      if constexpr (!std::is_trivially_copyable_v<U> || !std::is_trivially_destructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
      }
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
      ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
  };

  std::vector<Point, Unset<Point>> points;
  std::vector<int, Unset<int>> indices;
  std::vector<Batch> batches;
  std::vector<Area> areas;
  struct Shape {
    std::shared_ptr<Texture> texture;
    int level = 0;
    Rect clip;
    Rect bounds;
    size_t firstPoint = 0;
    size_t firstIndex = 0;
    int start = 0;  // what its indices count from
  };
  std::vector<Shape> shapes;  // while recording
  Rect covered;
  bool startsBatch = false;
  bool measuring = false;
  bool recording = false;
  int shapeStart = 0;
};

}  // namespace quorvel
