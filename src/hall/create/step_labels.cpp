#include "hall/create/step_labels.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/template/attributes.h"
#include "engine/template/template.h"
#include "engine/template/theme.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quorvel {
namespace {

constexpr float kWidestLabel = 96;
// Between two labels, so that a long list of antes does not run together.
constexpr float kLabelGap = 6;

}  // namespace

QUORVEL_COMPONENT(StepLabels);

void StepLabels::Configure(const Attributes& attributes) {
  attributes.Read("slider", slider);
  attributes.Read("otherSlider", otherSlider);
}

void StepLabels::SetTexts(std::span<const std::string> texts) {
  node->DestroyChildren();
  const float gaps = std::max(static_cast<float>(texts.size()) - 1, 1.0f);
  const float step = node->Width() / gaps;
  float x = 0;
  for (const std::string& text : texts) {
    const Ref<Node> label = Instantiate("hall/create/step_label", node);
    label->SetX(std::exchange(x, x + step));
    label->SetWidth(std::min(step - kLabelGap, kWidestLabel));
    label->Get<Label>()->SetText(text);
  }
}

void StepLabels::SetNumbers(std::span<const int> numbers, std::string_view unit) {
  std::vector<std::string> texts;
  for (const int number : numbers) texts.push_back(fmt::format("{}{}", number, unit));
  SetTexts(texts);
}

// Each frame, so that a value set silently shows too.
void StepLabels::OnFrame() {
  const int one = slider->WholeValue();
  const int other = otherSlider ? otherSlider->WholeValue() : one;
  for (int i = 0; i < node->ChildCount(); ++i) {
    const bool lit = i >= std::min(one, other) && i <= std::max(one, other);
    node->ChildAt(i)->Get<Label>()->SetColor(ThemeColor(lit ? "brightGold" : "dim"));
  }
}

}  // namespace quorvel
