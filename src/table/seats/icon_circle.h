#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class Image;
class Label;

// A seat's countdown: a ring that empties behind a spark, and the seconds left.
class IconCircle : public Component {
 public:
  // Starts anew from `time`.
  void Play();
  void Stop();

  float time = 0;
  bool isShowText = true;

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnShown() override;
  void OnFixedStep() override;
  void ShowParts(bool shown);
  void ShowProgress();
  // From the ring's last drawing until the seconds shown change, its end moves a pixel at its rim,
  // or the time is up.
  float SecondsToNextChange() const;

  Ref<Node> wei;  // the spark
  Ref<Image> mask;
  Ref<Image> mask1;
  Ref<Label> secondsLeft;
  float radius = 0;
  float rim = 0;
  float timer = 0;
  float nextChange = 0;  // when the ring must next be drawn, on the timer
  int64_t lastStep = 0;  // the fixed step last counted
  bool isStart = false;
};

}  // namespace quorvel
