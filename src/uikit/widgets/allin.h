#pragma once

#include "engine/ui/slider.h"

namespace quorvel {

// One bar of the all-in statistics, which grows to its value.
class Allin : public Component {
 public:
  void SetData(int sumcount, int currcount, std::string_view tip, std::string_view title);

 private:
  void Configure(const Attributes& attributes) override;
  void OnFrame() override;
  void FillWithSampleOnKey();

  float speed = 0.8f;  // seconds to reach the value
  Ref<Slider> slider;
  int currentCount = 0;
};

}  // namespace quorvel
