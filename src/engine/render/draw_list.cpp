#include "engine/render/draw_list.h"

#include <cstring>

#include "engine/render/texture.h"

namespace quorvel {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// Flat colour can be drawn from the white corner of an atlas.
bool CanShare(const DrawList::Batch& batch, const Texture* texture, int level) {
  if (batch.texture.get() == texture) return batch.level == level;
  if (!texture) return batch.texture->IsAtlas();
  return !batch.texture && texture->IsAtlas();
}

// `count` indices, each moved by `shift`, sixteen at a time in four registers of four.
void CopyShifted(const int* from, int* to, size_t count, int shift) {
  using Four = int __attribute__((vector_size(16)));
  const Four by{shift, shift, shift, shift};
  const auto move = [&](size_t at) {
    Four four;
    std::memcpy(&four, from + at, sizeof four);
    four += by;
    std::memcpy(to + at, &four, sizeof four);
  };
  size_t at = 0;
  for (; at + 16 <= count; at += 16) {
    move(at);
    move(at + 4);
    move(at + 8);
    move(at + 12);
  }
  for (; at + 4 <= count; at += 4) move(at);
  for (; at < count; ++at) to[at] = from[at] + shift;
}

bool CutsAlike(const Rect& clip, const Rect& otherClip, const Rect& bounds) {
  return clip == otherClip || (Encloses(clip, bounds) && Encloses(otherClip, bounds));
}

// As a painter would have judged it under that clip.
bool IsVisible(const Rect& bounds, const Rect& clip) {
  return bounds.max.x > clip.min.x && bounds.min.x < clip.max.x && bounds.max.y > clip.min.y &&
         bounds.min.y < clip.max.y && !clip.IsEmpty();
}

}  // namespace

void DrawList::AddTriangles(std::span<const int> corners) {
  const size_t at = indices.size();
  indices.resize(at + corners.size());
  CopyShifted(corners.data(), indices.data() + at, corners.size(), shapeStart);
}

void DrawList::Clear() {
  points.clear();
  indices.clear();
  batches.clear();
  areas.clear();
  shapes.clear();
  covered = {};
}

void DrawList::BeginArea(const Rect& rect) {
  areas.push_back({rect, batches.size()});
  startsBatch = true;
}

void DrawList::BeginShape(const std::shared_ptr<Texture>& texture, int level, const Rect& clip,
                          const Rect& bounds) {
  covered = covered.Union(bounds.Intersection(clip));
  if (measuring) return;
  if (std::exchange(startsBatch, false) || batches.empty() ||
      !CanShare(batches.back(), texture.get(), level) ||
      !CutsAlike(batches.back().clip, clip, bounds)) {
    batches.push_back({texture, level, clip, points.size(), indices.size()});
  } else if (!batches.back().texture) {
    batches.back().texture = texture;
  }
  shapeStart = static_cast<int>(points.size() - batches.back().firstPoint);
  if (recording) {
    shapes.push_back({texture, level, clip, bounds, points.size(), indices.size(), shapeStart});
  }
}

Rect DrawList::RecordedCover(const Rect& limit) const {
  Rect cover;
  for (const Shape& shape : shapes) {
    const Rect clip = shape.clip.Intersection(limit);
    if (IsVisible(shape.bounds, clip)) cover = cover.Union(shape.bounds.Intersection(clip));
  }
  return cover;
}

void DrawList::AddRecorded(const DrawList& other, const Rect& limit) {
  for (size_t i = 0; i < other.shapes.size(); ++i) {
    const Shape& shape = other.shapes[i];
    const Rect clip = shape.clip.Intersection(limit);
    const Rect& bounds = shape.bounds;
    if (!IsVisible(bounds, clip)) continue;
    BeginShape(shape.texture, shape.level, clip, bounds);
    if (measuring) continue;
    const bool isLast = i + 1 == other.shapes.size();
    const size_t endPoint = isLast ? other.points.size() : other.shapes[i + 1].firstPoint;
    const size_t endIndex = isLast ? other.indices.size() : other.shapes[i + 1].firstIndex;
    const size_t pointsAt = points.size();
    const size_t pointCount = endPoint - shape.firstPoint;
    points.resize(pointsAt + pointCount);
    if (pointCount > 0) {
      std::memcpy(points.data() + pointsAt, other.points.data() + shape.firstPoint,
                  pointCount * sizeof(Point));
    }
    const size_t at = indices.size();
    const size_t count = endIndex - shape.firstIndex;
    indices.resize(at + count);
    CopyShifted(other.indices.data() + shape.firstIndex, indices.data() + at, count,
                shapeStart - shape.start);
  }
}

std::span<const DrawList::Point> DrawList::PointsOf(size_t batch) const {
  const size_t end = batch + 1 < batches.size() ? batches[batch + 1].firstPoint : points.size();
  return std::span(points).first(end).subspan(batches[batch].firstPoint);
}

std::span<const int> DrawList::IndicesOf(size_t batch) const {
  const size_t end = batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
  return std::span(indices).first(end).subspan(batches[batch].firstIndex);
}

}  // namespace quorvel
