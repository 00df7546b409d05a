#pragma once

#include "engine/ui/control.h"

namespace quorvel {

// Moves "Viewport/Content" along one axis, by drag, fling, wheel and keys. Offsets count from the
// top or the left.
class ScrollView : public Control {
 public:
  ScrollView() { SetShowsFeedback(false); }

  Ref<Node> Viewport() const { return viewport; }
  Ref<Node> Content() const { return content; }
  // For views made in code; the content is a child of the viewport.
  void SetContent(const Ref<Node>& newContent);
  void SetAxis(Axis value) { axis = value; }

  float Offset() const;
  float MaxOffset() const;
  // Held to the content; ends any movement.
  void ScrollTo(float offset);

  // A drag let go well past an end, or the wheel turned against it.
  Signal<> onPullPastStart;
  Signal<> onPullPastEnd;

 private:
  enum class Motion { Still, Dragged, Coasting, Gliding };

  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<ScrollView>(*this); }
  void RemapRefs(const CloneMap& map) override;
  void OnHidden() override { motion = Motion::Still; }
  void OnFrame() override;
  bool TakesTaps() const override { return false; }
  bool InterceptPress() override;
  bool WantsDrag(Vec2 travel) const override;
  void HandleDragStart(Vec2 pressPosition) override;
  void HandleDrag(Vec2 position) override;
  void HandleDragEnd() override;
  bool HandleWheel(Vec2 notches) override;
  bool HandleKey(const InputEvent& event) override;

  void SetOffset(float offset);
  float Held(float offset) const;
  float Along(Vec2 position) const;
  void GlideBy(float distance);
  void Coast(float seconds);
  void Glide(float seconds);

  Ref<Node> viewport;
  Ref<Node> content;
  Axis axis = kY;
  Motion motion = Motion::Still;
  float velocity = 0;
  float lastOffset = 0;
  float dragOrigin = 0;
  float glideTarget = 0;
  double nextWheelPull = 0;
};

}  // namespace quorvel
