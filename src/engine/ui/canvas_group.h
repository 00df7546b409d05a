#pragma once

#include "engine/ui/widget.h"

namespace quorvel {

// Fades a subtree, or switches its controls or its hits off.
class CanvasGroup : public Widget {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { Change(alpha, value); }
  // Off, the controls below still stop taps but do not answer them.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Off, taps pass through to what lies behind.
  void SetTakesHits(bool value) { takesHits = value; }

  void Prepare(Painter::State& state, const Rect& rect) const override;
  bool Admits(Vec2, const Rect&) const override { return takesHits; }

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<CanvasGroup>(*this); }

  float alpha = 1;
  bool interactable = true;
  bool takesHits = true;
};

// Clips the drawing and the hits of a subtree to its node's rectangle.
class RectClip : public Widget {
 public:
  void Prepare(Painter::State& state, const Rect& rect) const override;
  bool Admits(Vec2 point, const Rect& rect) const override { return rect.Contains(point); }
};

// Scales its node so that a layout made for the reference size fills the parent.
class CanvasScaler : public Widget {
 public:
  // 0 fits the width, 1 the height.
  float Match() const { return match; }
  void SetMatch(float value) { Change(match, value); }

  bool Arrange(Axis axis) override;

 private:
  void Configure(const Attributes& attributes) override;

  Vec2 referenceSize = kCanvasSize;
  float match = 0;
};

}  // namespace quorvel
