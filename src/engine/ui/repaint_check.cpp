#include "engine/ui/repaint_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/base/errors.h"
#include "engine/render/window.h"
#include "engine/ui/widget.h"

namespace quorvel {
namespace {

// Whole pixels around what the shapes touch, and one more for the soft edges of the rasteriser.
Rect Padded(const Rect& covered) {
  if (covered.IsEmpty()) return {};
  return {{std::floor(covered.min.x) - 1, std::floor(covered.min.y) - 1},
          {std::ceil(covered.max.x) + 1, std::ceil(covered.max.y) + 1}};
}

// The software rasteriser blends flat colour one way and a texture another, and a shape painted
// beside text shares the text's texture: one level apart is no difference.
bool Differ(Pixel a, Pixel b) {
  const auto far = [](uint8_t x, uint8_t y) { return std::abs(x - y) > 1; };
  return far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b);
}

// Two readings of the same part, which lies at `corner`.
Rect DifferingArea(const Bitmap& a, const Bitmap& b, Vec2 corner) {
  if (a.width != b.width || a.height != b.height) return {corner, corner + Vec2{1, 1}};
  Rect area;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const size_t at = static_cast<size_t>(y) * a.width + x;
      if (!Differ(a.pixels[at], b.pixels[at])) continue;
      const Vec2 pixel = corner + Vec2{static_cast<float>(x), static_cast<float>(y)};
      area = area.Union({pixel, pixel + Vec2{1, 1}});
    }
  }
  return area;
}

}  // namespace

RepaintCheck::RepaintCheck() = default;
RepaintCheck::~RepaintCheck() = default;

void RepaintCheck::PaintWhole(const Node& root, const Overlay& overlay, float pixelScale,
                              Whole& whole) const {
  DrawList& list = whole.list;
  Painter painter(list, pixelScale);
  const auto paint = [&](const Widget* widget, const auto& draw) {
    Piece piece{widget, list.Points().size(), 0, std::max<size_t>(list.Batches().size(), 1) - 1};
    list.TakeCovered();
    draw();
    piece.endPoint = list.Points().size();
    piece.endBatch = list.Batches().size();
    piece.bounds = Padded(list.TakeCovered());
    whole.pieces.push_back(piece);
  };
  Guarded("绘制", [&] {
    VisitShown(root, [&](Widget& widget, const Rect& rect, const Painter::State& state) {
      paint(&widget, [&] {
        painter.state = state;
        widget.Paint(painter, rect);
      });
    });
    paint(nullptr, [&] { overlay(painter); });
  });
}

Region RepaintCheck::Changes(const Whole& before, const Whole& now, const Rect& canvas) const {
  std::unordered_map<const Widget*, size_t> earlier;
  for (size_t i = 0; i < before.pieces.size(); ++i) earlier.emplace(before.pieces[i].widget, i);
  const auto same = [&](const Piece& a, const Piece& b) {
    const auto pointsA = before.list.Points().subspan(a.firstPoint, a.endPoint - a.firstPoint);
    const auto pointsB = now.list.Points().subspan(b.firstPoint, b.endPoint - b.firstPoint);
    if (pointsA.size() != pointsB.size() ||
        (!pointsA.empty() &&
         std::memcmp(pointsA.data(), pointsB.data(), pointsA.size_bytes()) != 0)) {
      return false;
    }
    const auto batchesA = before.list.Batches().subspan(a.firstBatch, a.endBatch - a.firstBatch);
    const auto batchesB = now.list.Batches().subspan(b.firstBatch, b.endBatch - b.firstBatch);
    return std::ranges::equal(batchesA, batchesB, [](const auto& x, const auto& y) {
      return x.texture == y.texture && x.level == y.level && x.clip == y.clip;
    });
  };

  Region changed;
  std::vector<bool> kept(before.pieces.size());
  size_t previous = 0;
  bool inOrder = true;
  for (const Piece& piece : now.pieces) {
    const auto found = earlier.find(piece.widget);
    if (found == earlier.end()) {
      changed.Add(piece.bounds);
      continue;
    }
    const Piece& old = before.pieces[found->second];
    kept[found->second] = true;
    // Two that swapped places may cover each other.
    inOrder &= found->second >= previous;
    previous = found->second;
    if (!same(old, piece)) {
      changed.Add(old.bounds);
      changed.Add(piece.bounds);
    }
  }
  if (!inOrder) changed.Add(canvas);
  for (size_t i = 0; i < kept.size(); ++i) {
    if (!kept[i]) changed.Add(before.pieces[i].bounds);
  }
  return changed;
}

Rect RepaintCheck::Check(const Node& root, const Overlay& overlay, Window& target) {
  const float scale = target.PixelScale();
  const Rect canvas{
      {}, {std::floor(kCanvasSize.x * scale + 0.5f), std::floor(kCanvasSize.y * scale + 0.5f)}};
  auto now = std::make_unique<Whole>();
  PaintWhole(root, overlay, scale, *now);
  Region suspect = std::exchange(painted, {});
  if (last) {
    suspect.Add(Changes(*last, *now, canvas));
  } else {
    suspect.Add(canvas);
  }
  last = std::move(now);
  const Region parts = suspect.Snapped(canvas);
  if (parts.IsEmpty()) return {};

  DrawList afresh;
  Painter painter(afresh, scale);
  Guarded("绘制", [&] {
    for (const Rect& part : parts.Rects()) {
      afresh.BeginArea(part);
      painter.limit = part;
      VisitShown(root, [&](Widget& widget, const Rect& rect, const Painter::State& state) {
        painter.state = state;
        widget.Paint(painter, rect);
      });
      overlay(painter);
    }
  });
  std::vector<Bitmap> shown;
  for (const Rect& part : parts.Rects()) shown.push_back(target.Shown(part));
  target.Present(afresh, parts.Bounds());
  Rect stale;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Rect& part = parts.Rects()[i];
    stale = stale.Union(DifferingArea(shown[i], target.Shown(part), part.min));
  }
  return stale;
}

}  // namespace quorvel
