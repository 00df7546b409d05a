#pragma once

#include <span>

#include "engine/scene/component.h"

namespace quorvel {

class Slider;

// A row of captions, one for each step of the slider that `slider` names. The chosen step is lit;
// with an `otherSlider`, every step between the two.
class StepLabels : public Component {
 public:
  void SetTexts(std::span<const std::string> texts);
  void SetNumbers(std::span<const int> numbers, std::string_view unit = {});

 private:
  void Configure(const Attributes& attributes) override;
  void OnFrame() override;

  Ref<Slider> slider;
  Ref<Slider> otherSlider;
};

}  // namespace quorvel
