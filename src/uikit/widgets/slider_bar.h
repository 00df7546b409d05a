#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace quorvel {

// A row of marks along a track, copied from a hidden one.
class TickMarks {
 public:
  void SetModel(Ref<Node> hiddenTick) { model = std::move(hiddenTick); }
  // One for each value from 0 to `maxCount`, right after the model and so below any handle.
  void Build(int maxCount);
  bool IsEmpty() const { return ticks.empty(); }
  // Those from `first` to `last` are lit.
  void Light(int first, int last, Color lit, Color unlit) const;

 private:
  Ref<Node> model;
  std::vector<Ref<Image>> ticks;
};

// Makes the slider on its node choose among whole values, with a tick for each.
class SliderBar : public Component {
 public:
  // The highest value becomes `count`; the slider's value is held to it.
  void resetPoint(int count);
  int MaxCount() const { return maxCount; }

  // Of the ticks up to the value, and of the others. Screens colour their captions alike.
  Color color;
  Color backGround;

 private:
  void Configure(const Attributes& attributes) override;
  void OnFrame() override;

  int maxCount = 2;
  Ref<Slider> slider;
  TickMarks ticks;
};

// A range between the handles of the sliders "Min" and "Max", which may cross.
class DoubleSliderBar : public Component {
 public:
  void resetPoint(int count);

 private:
  void Configure(const Attributes& attributes) override;
  void OnFrame() override;

  int maxCount = 2;
  Color color;
  Color backColor;
  Ref<Slider> min;
  Ref<Slider> max;
  Ref<Node> fill;
  TickMarks ticks;
};

}  // namespace quorvel
