#include "engine/ui/image.h"

#include <algorithm>

#include "engine/template/attributes.h"

namespace quorvel {
namespace {

constexpr float kTop = 90;

Rect FitInside(const Rect& rect, Vec2 shape) {
  if (shape.x <= 0 || shape.y <= 0) return rect;
  const Vec2 half = shape * (std::min(rect.Width() / shape.x, rect.Height() / shape.y) / 2);
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

QUORVEL_COMPONENT(Image);

void Image::SetFillAmount(float value) { Change(fillAmount, value > 0 ? std::min(value, 1.f) : 0); }

void Image::SetBorder(float width, Color color) {
  Change(borderWidth, width);
  Change(borderColor, color);
}

bool Image::IsOpaque() const {
  return DrawnColor().a >= 1 && (GetSprite() ? mode == Mode::Sliced : mode != Mode::Radial);
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if (rect.IsEmpty()) return;
  if (DrawnColor().a > 0) GetSprite() ? PaintSprite(painter, rect) : PaintShape(painter, rect);
  if (borderWidth > 0 && borderColor.a > 0 && mode != Mode::Radial) {
    painter.StrokeRect(rect, borderColor, borderWidth, radius);
  }
}

void Image::PaintShape(Painter& painter, const Rect& rect) const {
  if (mode != Mode::Radial) {
    painter.FillRect(rect, DrawnColor(), radius);
  } else if (fillAmount > 0) {
    const float outer = std::min(rect.Width(), rect.Height()) / 2;
    painter.FillArc(rect.Center(), outer, borderWidth > 0 ? borderWidth : outer, kTop, Sweep(),
                    DrawnColor());
  }
}

void Image::PaintSprite(Painter& painter, const Rect& rect) const {
  const Rect shown = keepsAspect ? FitInside(rect, GetSprite().Size()) : rect;
  switch (mode) {
    case Mode::Simple:
      return painter.DrawSprite(GetSprite(), shown, DrawnColor(), radius);
    case Mode::Sliced:
      return painter.DrawSliced(GetSprite(), rect, DrawnColor());
    case Mode::Radial:
      return painter.DrawRadial(GetSprite(), shown, DrawnColor(), kTop, Sweep());
  }
}

void Image::Configure(const Attributes& attributes) {
  SpriteGraphic::Configure(attributes);
  if (Sprite sliced = GetSprite(); attributes.Read("slice", sliced.border)) {
    SetSprite(sliced);
    mode = Mode::Sliced;
  }
  if (attributes.Read("radial", fillAmount)) mode = Mode::Radial;
  attributes.Read("clockwise", clockwise);
  attributes.Read("keepAspect", keepsAspect);
  attributes.Read("radius", radius);
  if (attributes.Read("borderColor", borderColor)) borderWidth = 1.5f;
  attributes.Read("border", borderWidth);
}

}  // namespace quorvel
