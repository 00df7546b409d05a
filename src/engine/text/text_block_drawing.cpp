#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/render/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_block.h"

namespace quorvel {
namespace {

// In pixels. Above this size nobody sees that a letter is a third of a pixel off.
constexpr float kLargestShiftedSize = 48;
// In font sizes: anything narrower is a letter or a digit rather than a Chinese character.
constexpr float kFullWidth = 0.99f;

// Moves the pen to a whole pixel. A glyph that can be shifted keeps the rest as its phase.
void SnapPen(Vec2& pen, int& phase) {
  pen.y = std::floor(pen.y + 0.5f);
  if (phase == GlyphAtlas::kOnGrid) {
    pen.x = std::floor(pen.x + 0.5f);
    return;
  }
  const float x = pen.x + 0.5f / Font::kPhases;
  pen.x = std::floor(x);
  phase = std::min(static_cast<int>((x - pen.x) * Font::kPhases), Font::kPhases - 1);
}

}  // namespace

void TextBlock::Draw(Painter& painter, Vec2 corner, Color color,
                     const std::optional<TextOutline>& outline) const {
  if (!(color.a * painter.state.opacity > 0) || painter.state.transform.IsFlat()) return;
  if (outline && outline->width > 0) {
    const Color edge = outline->color.WithAlpha(outline->color.a * color.a);
    for (const Line& line : lines) DrawLine(painter, line, corner, edge, outline->width);
  }
  for (const Line& line : lines) DrawLine(painter, line, corner, color, 0);
}

void TextBlock::DrawLine(Painter& painter, const Line& line, Vec2 corner, Color color,
                         float outline) const {
  // Letters outside the clip are never rasterised.
  const Vec2 start = corner + Vec2{line.start.x, line.Baseline()};
  const Rect visible = painter.state.transform.Inverse().Apply(painter.state.clip);
  const Rect reach = visible.Grown(line.Height() + outline);
  if (!(start.y > reach.min.y && start.y < reach.max.y)) return;

  const float scale = painter.PixelScale();
  const Transform toPixels = painter.ToPixels();
  const bool snaps = painter.IsUnscaled();
  // Starting on a whole pixel keeps the letters from trembling as the line moves.
  Vec2 origin = toPixels.Apply(start);
  if (snaps) origin.x = std::floor(origin.x + 0.5f);

  for (size_t at = line.first; at < line.end; ++at) {
    const Letter& letter = letters[at];
    const float size = letter.size * scale;
    if (!reach.Contains({start.x + letter.x, start.y}) || size < 1) continue;
    if (IsInvisible(letter.codePoint) || IsWhiteSpace(letter.codePoint)) continue;

    const float zoom = std::max(size / GlyphAtlas::kLargestSize, 1.f);
    const bool shifts = letter.advance < letter.size * kFullWidth && size <= kLargestShiftedSize;
    GlyphAtlas::Request request{letter.codePoint, bold, size / zoom, outline * scale / zoom,
                                shifts ? 0 : GlyphAtlas::kOnGrid};
    Transform place{Vec2{zoom, 0}, Vec2{0, zoom}, origin + toPixels.xAxis * letter.x};
    if (snaps) {
      SnapPen(place.origin, request.phase);
    } else {
      place.xAxis = toPixels.xAxis * (zoom / scale);
      place.yAxis = toPixels.yAxis * (-zoom / scale);
    }
    const GlyphAtlas::Glyph& glyph = GlyphAtlas::Shared().Find(request);
    if (!glyph.page) continue;

    Color tint = color;
    if (letter.color && outline == 0) tint = letter.color->WithAlpha(letter.color->a * color.a);
    if (glyph.isColored) tint = kWhite.WithAlpha(tint.a);
    place.origin = place.Apply(glyph.offset);
    painter.DrawRegion(glyph.page, glyph.region, place, tint);
  }
}

}  // namespace quorvel
