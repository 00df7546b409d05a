/*
 * Turns rectangles, arcs, sprites and meshes into the points and triangles of a DrawList. Most
 * calls take one path: Place maps the rectangle and its colour into a Painter::Shape measured in
 * pixels, the shape is snapped where that applies, Begin culls it and opens it in the list, and
 * then its points and indices are added. Snapping has to come before Begin, which hands the bounds
 * to the list, and nothing may be added once Begin returns false. Circle points, outlines and
 * index lists sit in function statics that all painters share.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

// A soft edge fades out between half a pixel inside and half a pixel outside the true one.
constexpr float kFringe = 0.5f;
// Also sizes the static index tables: an outline has at most 4 * (40 + 1) = 164 points, so an
// array of 165 can be indexed by the count itself.
constexpr int kMostCornerSteps = 40;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// NaN gives zero.
float Saturated(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

Pixel ToPixel(Color color, float opacity) {
  // In double the half is added exactly, so that this rounds as lround does.
  const auto byte = [](float value) {
    return static_cast<uint8_t>(static_cast<double>(Saturated(value) * 255) + 0.5);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * opacity)};
}

// Red, green and blue stay as they are, so that only transparency changes across a soft edge. A
// share of 1 returns the colour unchanged; others are cut to a whole number, not rounded.
Pixel Faded(Pixel color, float share) {
  color.a = static_cast<uint8_t>(color.a * Saturated(share));
  return color;
}

// Halves always go the same way, or a shape would change size as it crosses zero.
float Round(float value) { return std::floor(value + 0.5f); }

Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Enough steps to keep a quarter circle within a tenth of a pixel.
int CornerSteps(float radius) {
  // The negated test catches NaN as well. Zero steps stands for a sharp corner.
  if (!(radius > 0)) return 0;
  // A radius of 16 gives ceil(1.75 * 4) = 7. The cap is applied while the value is still a float,
  // so that a huge radius cannot overflow the cast.
  return static_cast<int>(std::min<float>(std::ceil(1.75f * std::sqrt(radius)), kMostCornerSteps));
}

std::span<const Vec2> QuarterCircle(int steps) {
  static const auto tables = [] {
    std::array<std::vector<Vec2>, kMostCornerSteps + 1> all;
    // A sharp corner is one point. Its bend is zero in Contour, so it lands exactly on the corner
    // of the rectangle.
    all[0] = {{1, 1}};
    for (int count = 1; count <= kMostCornerSteps; ++count) {
      // Both ends are included, so a quarter of `count` steps has count + 1 points; ContourPoints
      // counts on this.
      for (int step = 0; step <= count; ++step)
        all[count].push_back(Direction(90.f * step / count));
    }
    return all;
  }();
  return tables[steps];
}

// An outline depends only on the size of its shape, its corners and how far it is moved outward,
// so the points around the centre are worked out once for each of those.
struct ContourKey {
  Vec2 size;
  Vec2 radius;
  float offset = 0;

  bool operator==(const ContourKey&) const = default;
};

struct ContourKeyHash {
  size_t operator()(const ContourKey& key) const {
    uint64_t hash = 0;
    for (const float value : {key.size.x, key.size.y, key.radius.x, key.radius.y, key.offset}) {
      hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3ull;
    }
    return static_cast<size_t>(hash ^ (hash >> 29));
  }
};

// Enough for every shape of a few screens; beyond it the cache starts afresh.
constexpr size_t kMostContours = 4096;

// Joins two closed contours of `count` points each, the first of which starts at `first`.
void AddBand(std::vector<int>& corners, int first, int count) {
  // `before` starts at the last point, which closes the ring: with four points the first pass
  // joins 3 to 0.
  for (int index = 0, before = count - 1; index < count; before = index++) {
    for (const int corner : {first + before, first + index, first + count + index, first + before,
                             first + count + index, first + count + before}) {
      corners.push_back(corner);
    }
  }
}

void AddBand(DrawList& list, int first, int count) {
  std::vector<int> corners;
  AddBand(corners, first, count);
  list.AddTriangles(corners);
}

// The triangles of a filled shape whose inner and outer contours have `count` points each: level
// slices, which rasterise faster than the long slivers of a fan, and the soft band around them.
std::span<const int> FillTriangles(int count) {
  static std::array<std::vector<int>, 4 * (kMostCornerSteps + 1) + 1> tables;
  std::vector<int>& corners = tables[count];
  // An empty list means not built yet. Once built it never changes, so the spans handed out stay
  // valid.
  if (!corners.empty()) return corners;
  // Starts at the two ends of the bottom edge and climbs, one index falling while the other rises
  // and wraps at `count`. With 8 points the slices are 5-6-7-4, 4-7-0-3 and 3-0-1-2, all on the
  // inner contour.
  for (int right = count * 3 / 4, left = right - 1; left > count / 4; ++right, --left) {
    for (const int corner :
         {left, right % count, (right + 1) % count, left, (right + 1) % count, left - 1}) {
      corners.push_back(corner);
    }
  }
  AddBand(corners, 0, count);
  return corners;
}

// The three bands of a soft stroke.
std::span<const int> StrokeTriangles(int count) {
  static std::array<std::vector<int>, 4 * (kMostCornerSteps + 1) + 1> tables;
  std::vector<int>& corners = tables[count];
  if (corners.empty()) {
    // Expects four contours of `count` points one after another; band 1, for example, joins the
    // second to the third.
    for (int band = 0; band < 3; ++band) AddBand(corners, band * count, count);
  }
  return corners;
}

}  // namespace

// A rounded rectangle in a space whose unit is the pixel and whose y is up.
struct Painter::Shape {
  Transform toPixels;
  Rect rect;
  Vec2 radius;
  Vec2 scale;  // from local space
  Pixel color;
  bool isUpright = false;
  bool isTextured = false;

  int Steps() const { return CornerSteps(std::max(radius.x, radius.y)); }
  int ContourPoints() const { return 4 * (Steps() + 1); }

  // Neighbours that meet stay joined; a hairline keeps one thickness and never vanishes.
  void SnapEdges() {
    // Rounding both edges of a thin line would let its thickness change with its place: 10.375 to
    // 11.625 would become 10 to 12. SnapSize rounds the size of 1.25 to 1 first and gives 11 to
    // 12.
    for (const Axis axis : {kX, kY}) {
      if (rect.Size()[axis] < 3) {
        SnapSize(axis);
      } else {
        rect.min[axis] = Round(rect.min[axis]);
        rect.max[axis] = Round(rect.max[axis]);
      }
    }
  }

  // A circle stays round and a picture keeps its size wherever it lies.
  void SnapSize(Axis axis) {
    // The small addition keeps sizes that differ from a half by float error together: 12.495 and
    // 12.505 both become 13.
    const float size = std::max(Round(rect.Size()[axis] + 0.01f), 1.f);
    rect.min[axis] = Round(rect.Center()[axis] - size / 2);
    rect.max[axis] = rect.min[axis] + size;
    // Rounding down can leave the radius too large: a width of 10.4 with radius 5.2 becomes 10
    // with radius 5.
    radius[axis] = std::min(radius[axis], size / 2);
  }

  void SnapSize() {
    SnapSize(kX);
    SnapSize(kY);
  }

  // How many of the sprite's pixels fall on one of the screen.
  float Shrink(const Sprite& sprite) const {
    // The root of the ratio of areas, so uneven stretching is averaged: 128 by 128 sprite pixels
    // on 32 by 32 give 4. An empty rectangle divides by zero, but Begin tests the alpha before it
    // uses the result.
    const Vec2 size = sprite.Size() * sprite.pixelsPerUnit;
    return std::sqrt(size.x * size.y / (rect.Width() * rect.Height()));
  }

  DrawList::Point PointAt(Vec2 at, Pixel tint) const {
    Vec2 uv;
    // Points of the soft edge lie up to half a pixel outside the rectangle, so the coordinates are
    // clamped to the picture. The y axis is turned over because uv counts from the top.
    if (isTextured) {
      uv = {Saturated((at.x - rect.min.x) / rect.Width()),
            Saturated((rect.max.y - at.y) / rect.Height())};
    }
    return {toPixels.Apply(at), tint, uv};
  }

  void AddPoint(DrawList& list, Vec2 at, Pixel tint) const { list.AddPoint(PointAt(at, tint)); }

  // The outline moved outward by `offset`, counter-clockwise from the right edge.
  void AddContour(DrawList& list, float offset, Pixel tint) const {
    const Vec2 middle = rect.Center();
    const std::vector<Vec2>& contour = Contour(offset);
    // Good only until the list's points grow again; PointAt adds none.
    DrawList::Point* to = list.MorePoints(contour.size());
    for (const Vec2 point : contour) *to++ = PointAt(middle + point, tint);
  }

  // Its points from the centre.
  const std::vector<Vec2>& Contour(float offset) const {
    static std::unordered_map<ContourKey, std::vector<Vec2>, ContourKeyHash> cache;
    const ContourKey key{rect.Size(), radius, offset};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // Destroys the cached outlines, so a reference returned by Contour must not be held across
    // another call to it.
    if (cache.size() >= kMostContours) cache.clear();
    Vec2 bend;
    Vec2 reach;
    for (const Axis axis : {kX, kY}) {
      const float half = std::max(rect.Size()[axis] / 2 + offset, 0.f);
      // The corner's centre stays put while its radius takes up the offset. For a side of 20 and a
      // radius of 4, offset -0.5 gives half 9.5, bend 3.5 and reach 6; offset 0.5 gives 10.5, 4.5
      // and again 6.
      bend[axis] = radius[axis] > 0 ? std::clamp(radius[axis] + offset, 0.f, half) : 0;
      reach[axis] = half - bend[axis];
    }
    std::vector<Vec2>& points = cache[key];
    const auto quarter = QuarterCircle(Steps());
    points.reserve(4 * quarter.size());
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      for (const Vec2 step : quarter) {
        // Mirroring a quarter reverses its direction. Swapping x and y reverses it back, so the
        // second quarter starts at the top, where the first ended, and the outline keeps running
        // counter-clockwise.
        const Vec2 direction = side.x == side.y ? step : Vec2{step.y, step.x};
        points.push_back(side * (reach + direction * bend));
      }
    }
    return points;
  }
};

// The height is rounded so that turning y over maps whole pixels to whole pixels; otherwise
// snapped edges would fall between them.
Painter::Painter(DrawList& list, float pixelScale)
    : list(list), pixelScale(pixelScale), pixelHeight(Round(kCanvasSize.y * pixelScale)) {}

// Keeps the last result, keyed by colour and opacity, since `state` may be changed between any two
// calls.
Pixel Painter::Tint(Color color) const {
  if (!(color == tinted.color && state.opacity == tinted.opacity)) {
    tinted = {color, state.opacity, ToPixel(color, state.opacity)};
  }
  return tinted.pixel;
}

// The state's transform applies first, then the scale and the flip. At scale 2 and a pixel height
// of 1200, the canvas point (10, 100) becomes (20, 1000).
Transform Painter::ToPixels() const {
  return Transform{{pixelScale, 0}, {0, -pixelScale}, {0, pixelHeight}} * state.transform;
}

// Looks at the axes of the state's transform alone: its origin and `pixelScale` play no part,
// while a turn or a mirroring makes it false.
bool Painter::IsUnscaled() const {
  const auto near = [](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-4f;
  };
  return near(state.transform.xAxis, {1, 0}) && near(state.transform.yAxis, {0, 1});
}

Painter::Shape Painter::Place(const Rect& rect, float radius, Color color) const {
  const Transform& local = state.transform;
  Shape shape;
  shape.color = rect.IsEmpty() ? Pixel{} : Tint(color);
  shape.isUpright =
      local.xAxis.y == 0 && local.yAxis.x == 0 && local.xAxis.x > 0 && local.yAxis.y > 0;
  // With no turn or mirroring the rectangle can be held in canvas pixels, where rounding its edges
  // aligns them with the screen. A mirrored one is excluded because its min and max would change
  // places.
  if (shape.isUpright) {
    shape.scale = Vec2{local.xAxis.x, local.yAxis.y} * pixelScale;
    shape.toPixels = {{1, 0}, {0, -1}, {0, pixelHeight}};
    shape.rect = {local.Apply(rect.min) * pixelScale, local.Apply(rect.max) * pixelScale};
  } else {
    // The axis lengths move out of the map and into the rectangle, so that one unit is still a
    // pixel along each turned axis and kFringe keeps its width. At a scale of 2, a 10 by 4
    // rectangle becomes 20 by 8.
    const Transform map = ToPixels();
    shape.scale = {map.xAxis.Length(), map.yAxis.Length()};
    shape.toPixels = {map.xAxis / shape.scale.x, map.yAxis / shape.scale.y, map.origin};
    shape.rect = {rect.min * shape.scale, rect.max * shape.scale};
  }
  // One test of the sum catches a width or height that is infinite or NaN. Callers need no check
  // of their own, as Begin goes on only with alpha above zero.
  if (shape.rect.IsEmpty() || !std::isfinite(shape.rect.Width() + shape.rect.Height())) {
    shape.color = {};
  }
  if (radius > 0)
    shape.radius = shape.scale * std::min({radius, rect.Width() / 2, rect.Height() / 2});
  return shape;
}

// The bounds include the outer half pixel of the soft edge, which would otherwise be missing from
// the area the list counts as touched.
bool Painter::Begin(const Shape& shape, const Sprite& sprite, float shrink) {
  return shape.color.a > 0 && Begin(shape.toPixels.Apply(shape.rect.Grown(kFringe)), sprite.texture,
                                    sprite ? sprite.texture->LevelFor(shrink) : 0);
}

// The clip is on the canvas with y up, so its top edge becomes the smaller y: at scale 1 and a
// pixel height of 1080, 100 to 300 becomes 780 to 980. `limit` is in pixels already.
bool Painter::Begin(const Rect& bounds, const std::shared_ptr<Texture>& texture, int level) {
  const Rect clip = Rect{{Round(state.clip.min.x * pixelScale),
                          pixelHeight - Round(state.clip.max.y * pixelScale)},
                         {Round(state.clip.max.x * pixelScale),
                          pixelHeight - Round(state.clip.min.y * pixelScale)}}
                        .Intersection(limit);
  // Strict comparisons leave out shapes that merely touch the clip, and bounds that are NaN.
  const bool isVisible = bounds.max.x > clip.min.x && bounds.min.x < clip.max.x &&
                         bounds.max.y > clip.min.y && bounds.min.y < clip.max.y && !clip.IsEmpty();
  // A measuring list still has to hear of the shape to count its cover, yet the caller gets false
  // and adds no points.
  if (isVisible) list.BeginShape(texture, level, clip, bounds);
  return isVisible && !list.IsMeasuring();
}

void Painter::Fill(const Shape& shape) {
  // Without a radius the outline is just the four corners, so one quad with hard edges is enough.
  if (shape.isUpright && shape.radius == Vec2{}) {
    shape.AddContour(list, 0, shape.color);
    list.AddQuad(0, 1, 2, 3);
    return;
  }
  // The inner contour must come first: FillTriangles slices the first `count` points and joins
  // them to the next `count`. Alpha falls from full to zero across one pixel.
  shape.AddContour(list, -kFringe, shape.color);
  shape.AddContour(list, kFringe, Faded(shape.color, 0));
  list.AddTriangles(FillTriangles(shape.ContourPoints()));
}

void Painter::FillRect(const Rect& rect, Color color, float radius) {
  Shape shape = Place(rect, radius, color);
  // Sharp rectangles snap by their edges under any upright scale, so neighbours still meet.
  // Rounded ones snap only while unscaled, or their size would jump in whole pixels as the scale
  // changes.
  if (shape.isUpright && !(radius > 0)) {
    shape.SnapEdges();
  } else if (shape.isUpright && IsUnscaled()) {
    shape.SnapSize();
  }
  if (Begin(shape)) Fill(shape);
}

void Painter::StrokeRect(const Rect& rect, Color color, float thickness, float radius) {
  if (!(thickness > 0)) return;
  Shape shape = Place(rect, radius, color);
  // At least one pixel, so a thin stroke does not vanish when scaled down; under uneven scales the
  // smaller one counts.
  float width = std::max(thickness * std::min(shape.scale.x, shape.scale.y), 1.f);
  // Snapped just as the fill that it may lie on.
  if (shape.isUpright && !(radius > 0)) {
    shape.SnapEdges();
    width = Round(width);
  } else if (shape.isUpright && IsUnscaled()) {
    shape.SnapSize();
    width = Round(width);
  }
  if (!Begin(shape)) return;
  // The inner outline would collapse, so the whole shape is filled: a side of 6 with a width of 3
  // leaves no hole. Begin has already opened the shape and must not be called again.
  if (2 * width >= std::min(shape.rect.Width(), shape.rect.Height())) return Fill(shape);

  const int count = shape.ContourPoints();
  if (shape.isUpright && !(radius > 0)) {
    shape.AddContour(list, 0, shape.color);
    shape.AddContour(list, -width, shape.color);
    return AddBand(list, 0, count);
  }
  // From outside to inside, as StrokeTriangles expects. A width of 3 is solid from -0.5 to -2.5
  // and fades out at 0.5 and -3.5.
  shape.AddContour(list, kFringe, Faded(shape.color, 0));
  shape.AddContour(list, -kFringe, shape.color);
  shape.AddContour(list, kFringe - width, shape.color);
  shape.AddContour(list, -kFringe - width, Faded(shape.color, 0));
  list.AddTriangles(StrokeTriangles(count));
}

void Painter::FillArc(Vec2 center, float radius, float thickness, float from, float sweep,
                      Color color) {
  // Written so that NaN fails too. An infinite sweep passes and counts as a full turn below.
  if (!(thickness > 0) || !(std::abs(sweep) > 0) || !std::isfinite(from)) return;
  const Rect box = Rect{center, center}.Grown(radius);
  if (std::abs(sweep) >= 360) return StrokeRect(box, color, thickness, radius);
  // Turns a clockwise sweep into the same arc counter-clockwise: from 90 by -30 becomes from 60 by
  // 30.
  if (sweep < 0) return FillArc(center, radius, thickness, from + sweep, -sweep, color);
  Shape shape = Place(box, radius, color);
  if (shape.isUpright && IsUnscaled()) shape.SnapSize();
  if (!Begin(shape)) return;

  const Vec2 half = shape.rect.Size() / 2;
  const float width = std::max(thickness * std::min(shape.scale.x, shape.scale.y), 1.f);
  const std::array offsets{kFringe, -kFringe, kFringe - width, -kFringe - width};
  // A slice of a disc has no inner edge, so its innermost ring stays solid. With radius and
  // thickness 10 the rings lie at 10.5, 9.5, 0.5 and 0, the last held at the centre.
  const std::array shares{0.f, 1.f, 1.f, thickness >= radius ? 1.f : 0.f};
  int spokes = 0;
  // A spoke crosses the ring; `shift` moves it sideways, for the soft edges at the two ends.
  const auto addSpoke = [&](float degrees, float shift, float share) {
    const Vec2 direction = Direction(degrees);
    const Vec2 root = shape.rect.Center() + Vec2{-direction.y, direction.x} * shift;
    // AddQuad grows the indices alone, so this pointer stays valid through the loop.
    DrawList::Point* to = list.MorePoints(4);
    for (int ring = 0; ring < 4; ++ring) {
      const Vec2 reach{std::max(half.x + offsets[ring], 0.f),
                       std::max(half.y + offsets[ring], 0.f)};
      *to++ = shape.PointAt(root + direction * reach, Faded(shape.color, share * shares[ring]));
      const int point = spokes * 4 + ring;
      // Joins this ring and the one before it to the same two on the previous spoke: point 5 gives
      // the quad 0, 1, 5, 4.
      if (spokes > 0 && ring > 0) list.AddQuad(point - 5, point - 4, point, point - 1);
    }
    ++spokes;
  };
  // Steps() is for a quarter turn, so 7 steps and a sweep of 120 give ceil(9.33) = 10.
  const int steps = static_cast<int>(std::ceil(shape.Steps() * sweep / 90));
  // One pixel before the start and fully transparent, so the cut end fades out just outside the
  // swept angle. The last spoke does the same beyond the end.
  addSpoke(from, -2 * kFringe, 0);
  for (int step = 0; step < steps; ++step) addSpoke(from + sweep * step / steps, 0, 1);
  addSpoke(from + sweep, 0, 1);
  addSpoke(from + sweep, 2 * kFringe, 0);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, float radius) {
  if (!sprite) return;
  Shape shape = Place(rect, radius, color);
  shape.isTextured = true;
  // Comes before Shrink as well, so that the texture level suits the size really drawn.
  if (shape.isUpright && IsUnscaled()) shape.SnapSize();
  if (Begin(shape, sprite, shape.Shrink(sprite))) Fill(shape);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color) {
  if (!sprite || sprite.border == Insets{}) return DrawSprite(sprite, rect, color);
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  // Borders that do not fit shrink together, which keeps round corners round.
  float fit = 1;
  // A width of 30 for borders of 20 and 20 gives 0.75. The smaller fit of the two axes serves
  // both.
  for (const Axis axis : {kX, kY}) {
    const float borders = low[axis] + high[axis];
    if (borders > 0) fit = std::min(fit, rect.Size()[axis] / borders);
  }
  Shape shape = Place(rect, 0, color);
  const bool snaps = shape.isUpright && IsUnscaled();
  if (snaps) shape.SnapEdges();
  // Measured at the borders, not over the whole sprite, because the stretched middle says nothing
  // about the detail in the corners.
  const float shrink = sprite.pixelsPerUnit / (fit * std::max(shape.scale.x, shape.scale.y));
  if (!Begin(shape, sprite, shrink)) return;

  const Vec2 size = sprite.Size();
  std::array<Vec2, 4> stops{shape.rect.min, shape.rect.min + low * shape.scale * fit,
                            shape.rect.max - high * shape.scale * fit, shape.rect.max};
  std::array<Vec2, 4> uvs{Vec2{}, {}, {}, {1, 1}};
  for (const Axis axis : {kX, kY}) {
    if (snaps) stops[1][axis] = Round(stops[1][axis]);
    if (snaps) stops[2][axis] = Round(stops[2][axis]);
    // Where the borders fill the whole side, float error could put the second inner stop before
    // the first; this leaves an empty middle instead of one turned inside out.
    stops[2][axis] = std::max(stops[1][axis], stops[2][axis]);
    uvs[1][axis] = Saturated(low[axis] / size[axis]);
    uvs[2][axis] = Saturated(1 - high[axis] / size[axis]);
  }
  DrawList::Point* to = list.MorePoints(16);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      *to++ = {shape.toPixels.Apply(Vec2{stops[column].x, stops[row].y}),
               shape.color,
               {uvs[column].x, 1 - uvs[row].y}};
      const int point = row * 4 + column;
      // Each point after the first row and column closes one of the nine cells with its neighbours
      // to the left and below.
      if (row > 0 && column > 0) list.AddQuad(point - 5, point - 4, point, point - 1);
    }
  }
}

void Painter::DrawRadial(const Sprite& sprite, const Rect& rect, Color color, float from,
                         float sweep) {
  if (!sprite || !(std::abs(sweep) > 0) || !std::isfinite(from)) return;
  if (std::abs(sweep) >= 360) return DrawSprite(sprite, rect, color);
  Shape shape = Place(rect, 0, color);
  shape.isTextured = true;
  if (shape.isUpright && IsUnscaled()) shape.SnapSize();
  if (!Begin(shape, sprite, shape.Shrink(sprite))) return;

  // Counts rim points only. The centre is point 0 and must be added first, so the newest rim point
  // has the index `points`.
  int points = 0;
  const auto addRim = [&](float degrees) {
    const Vec2 direction = Direction(degrees);
    // Dividing by the larger component puts the direction on the edge of a square from -1 to 1.
    // Scaled to the rectangle, 45 degrees points at its corner whatever its proportions.
    const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    shape.AddPoint(list, shape.rect.Center() + onSquare * shape.rect.Size() / 2, shape.color);
    if (++points > 1) list.AddTriangle(0, points - 1, points);
  };
  // A negative sweep starts at its far end, so the rim always runs counter-clockwise. Dropping
  // whole turns keeps the angles small enough for float steps of 90 to stay exact.
  const float start = std::fmod(from, 360.f) + std::min(sweep, 0.f);
  const float end = start + std::abs(sweep);
  shape.AddPoint(list, shape.rect.Center(), shape.color);
  addRim(start);
  // The rim needs a point at each corner it passes, or the triangles would cut it off. From 0 to
  // 90 the only one is 45. A start of exactly 45 is added twice, which gives an empty triangle.
  for (float corner = std::ceil((start - 45) / 90) * 90 + 45; corner < end; corner += 90) {
    addRim(corner);
  }
  addRim(end);
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starts from a real vertex, since a default box would draw the origin into the result.
  Rect box{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    box.min = {std::min(box.min.x, vertex.position.x), std::min(box.min.y, vertex.position.y)};
    box.max = {std::max(box.max.x, vertex.position.x), std::max(box.max.y, vertex.position.y)};
  }
  return box;
}

void Mesh::DropBadTriangles() {
  // A negative index becomes a huge unsigned number, so one comparison rejects both kinds.
  const auto exists = [&](int index) { return static_cast<size_t>(index) < vertices.size(); };
  std::vector<int> kept;
  kept.reserve(indices.size());
  for (size_t at = 0; at + 3 <= indices.size(); at += 3) {
    const auto corners = std::span(indices).subspan(at, 3);
    if (std::ranges::all_of(corners, exists))
      kept.insert(kept.end(), corners.begin(), corners.end());
  }
  indices = std::move(kept);
}

void Painter::DrawMesh(const Mesh& mesh, const Sprite& sprite) {
  // The caller's mesh is const, so the triangles are dropped from a copy, made on every call.
  Mesh sound{mesh.vertices, mesh.indices};
  sound.DropBadTriangles();
  PlacedMesh placed;
  DrawMesh(sound, sprite, sound.Bounds(), placed);
}

// Indices are used unchecked, and `bounds` must hold all vertices, because it decides visibility
// and the cover that the list counts.
void Painter::DrawMesh(const Mesh& mesh, const Sprite& sprite, const Rect& bounds,
                       PlacedMesh& placed) {
  if (mesh.vertices.empty()) return;
  // White serves only to bring in the opacity: at zero the mesh is skipped. Vertex colours are not
  // looked at here.
  const Shape shape = Place(bounds, 0, kWhite);
  if (!Begin(shape, sprite, shape.Shrink(sprite))) return;

  const Transform toPixels = ToPixels();
  const bool isTextured = static_cast<bool>(sprite);
  const auto same = [](const Transform& a, const Transform& b) {
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
  };
  // An emptied `placed` never matches, as the mesh has at least one vertex. Another sprite does
  // not force a rebuild, because uvs are fractions of the texture.
  if (placed.points.size() != mesh.vertices.size() || !same(placed.toPixels, toPixels) ||
      placed.opacity != state.opacity || placed.isTextured != isTextured) {
    placed = {{}, toPixels, state.opacity, isTextured};
    placed.points.reserve(mesh.vertices.size());
    // Most meshes have one colour, or a few in runs.
    Color color = mesh.vertices[0].color;
    Pixel pixel = Tint(color);
    for (const Vertex& vertex : mesh.vertices) {
      const Vec2 uv =
          isTextured ? Vec2{Saturated(vertex.uv.x), Saturated(1 - vertex.uv.y)} : Vec2{};
      if (!(vertex.color == color)) pixel = Tint(color = vertex.color);
      placed.points.push_back({toPixels.Apply(vertex.position), pixel, uv});
    }
  }
  list.AddPoints(placed.points);
  list.AddTriangles(mesh.indices);
}

// `state.transform` is not applied, but the state's opacity and clip and the painter's limit still
// are.
void Painter::DrawRegion(const std::shared_ptr<Texture>& atlas, const Rect& region,
                         const Transform& toPixels, Color color) {
  const Pixel tint = Tint(color);
  const Vec2 size = region.Size();
  // This form of Begin does not look at alpha, so a transparent colour has to be stopped here.
  if (tint.a == 0 || !Begin(toPixels.Apply(Rect{{}, size}), atlas, 0)) return;
  const auto width = static_cast<float>(atlas->Size().width);
  const auto height = static_cast<float>(atlas->Size().height);
  DrawList::Point* to = list.MorePoints(4);
  // Here y runs downward, as in the atlas, so uvs need no flip. A region from x 64 to 96 in an
  // atlas 256 wide gives 0.25 to 0.375.
  for (const Vec2 corner : {Vec2{}, Vec2{size.x, 0}, size, Vec2{0, size.y}}) {
    const Vec2 texel = region.min + corner;
    *to++ = {toPixels.Apply(corner), tint, {texel.x / width, texel.y / height}};
  }
  list.AddQuad(0, 1, 2, 3);
}

}  // namespace quorvel
