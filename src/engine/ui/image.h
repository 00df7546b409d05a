#pragma once

#include "engine/ui/graphic.h"

namespace quorvel {

// A picture, or without a sprite a flat shape that may have round corners and a border.
class Image : public SpriteGraphic {
 public:
  enum class Mode {
    Simple,
    Sliced,  // the sprite's border is not stretched
    Radial,  // shows the fill amount, from the top; without a sprite it is a ring or a disc
  };

  Mode GetMode() const { return mode; }
  void SetMode(Mode value) { Change(mode, value); }
  bool KeepsAspect() const { return keepsAspect; }
  void SetKeepsAspect(bool value) { Change(keepsAspect, value); }
  float FillAmount() const { return fillAmount; }
  // Held to 0..1.
  void SetFillAmount(float value);
  void SetClockwise(bool value) { Change(clockwise, value); }
  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }
  // Also the thickness of a radial ring.
  void SetBorder(float width, Color color);

  // Nothing behind it shows through, but for its corners.
  bool IsOpaque() const;
  void Paint(Painter& painter, const Rect& rect) override;

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<Image>(*this); }

 private:
  void PaintShape(Painter& painter, const Rect& rect) const;
  void PaintSprite(Painter& painter, const Rect& rect) const;
  float Sweep() const { return fillAmount * (clockwise ? -360.f : 360.f); }

  Mode mode = Mode::Simple;
  bool keepsAspect = false;
  bool clockwise = true;
  float fillAmount = 1;
  float radius = 0;
  float borderWidth = 0;
  Color borderColor = kClear;
};

}  // namespace quorvel
