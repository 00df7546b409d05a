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
  void OnFixedStep() override;
  void ShowParts(bool shown);
  void ShowProgress();

  Ref<Node> wei;  // the spark
  Ref<Image> mask;
  Ref<Image> mask1;
  Ref<Label> secondsLeft;
  float radius = 0;
  float timer = 0;
  bool isStart = false;
};

}  // namespace quorvel
