#pragma once

#include "engine/ui/control.h"

namespace quorvel {

// A value in a range. It stretches "Fill Area/Fill" and moves "Handle Slide Area/Handle" within
// their parents; either may be missing. To overlay two, let only their handles take hits.
class Slider : public Control {
 public:
  double Value() const { return value; }
  int WholeValue() const;
  // Held to the range. Fires at once on a real change, hidden or not.
  void SetValue(double newValue);
  void SetValueSilently(double newValue);

  double Min() const { return min; }
  double Max() const { return max; }
  // The value is held to the new range, and fires if that changes it. A maximum below the minimum
  // counts as the minimum.
  void SetRange(double newMin, double newMax);
  void SetMax(double newMax) { SetRange(min, newMax); }
  void SetWholeNumbers(bool whole);

  Ref<Node> Handle() const { return handle; }
  Axis Direction() const { return axis; }

  Signal<double> onChanged;
  // The user let go of it.
  Signal<> onReleased;

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<Slider>(*this); }
  void RemapRefs(const CloneMap& map) override;
  bool GrabsPress(Vec2 position) const override;
  void HandleTap(Vec2 position) override;
  bool WantsDrag(Vec2 travel) const override;
  void HandleDragStart(Vec2 pressPosition) override;
  void HandleDrag(Vec2 position) override;
  void HandleDragEnd() override { onReleased.Emit(); }
  bool HandleKey(const InputEvent& event) override;
  double ValueAt(Vec2 position) const;
  void ShowValue();

  double min = 0;
  double max = 1;
  double value = 0;
  bool wholeNumbers = false;
  Axis axis = kX;
  Ref<Node> fill;
  Ref<Node> handle;
  Vec2 grabOffset;
};

}  // namespace quorvel
