#include "uikit/widgets/slider_bar.h"

#include <algorithm>
#include <utility>

#include "engine/template/attributes.h"
#include "engine/template/theme.h"

namespace quorvel {
namespace {

// The counts come from the server. More ticks than this would merge into a line anyway.
constexpr int kMostTicks = 200;

float Share(int value, int maxCount) {
  return maxCount > 0 ? static_cast<float>(value) / static_cast<float>(maxCount) : 0;
}

}  // namespace

QUORVEL_COMPONENT(SliderBar);
QUORVEL_COMPONENT(DoubleSliderBar);

void TickMarks::Build(int maxCount) {
  for (const Ref<Image>& tick : std::exchange(ticks, {})) tick->node->Destroy();
  for (int value = 0; maxCount < kMostTicks && value <= maxCount; ++value) {
    const Ref<Node> tick = model->Clone(model->Parent());
    const Vec2 anchor{Share(value, maxCount), 0.5f};
    tick->SetAnchors(anchor, anchor);
    tick->SetSiblingIndex(model->SiblingIndex() + 1 + value);
    tick->SetActive(true);
    ticks.push_back(tick->Get<Image>());
  }
}

void TickMarks::Light(int first, int last, Color lit, Color unlit) const {
  for (int i = 0; i < std::ssize(ticks); ++i) {
    ticks[i]->SetColor(i >= first && i <= last ? lit : unlit);
  }
}

void SliderBar::Configure(const Attributes& attributes) {
  color = attributes.Get("litColor", ThemeColor("gold"));
  backGround = attributes.Get("unlitColor", ThemeColor("faint"));
  attributes.Read("maxCount", maxCount);
  slider = node->Get<Slider>();
  ticks.SetModel(Child("Handle Slide Area/Tick"));
  slider->SetWholeNumbers(true);
  slider->SetRange(0, maxCount);
}

void SliderBar::resetPoint(int count) {
  maxCount = std::max(count, 0);
  ticks.Build(maxCount);
  slider->SetRange(0, maxCount);
}

// Each frame, so that a value set silently shows too.
void SliderBar::OnFrame() {
  if (ticks.IsEmpty()) ticks.Build(maxCount);
  ticks.Light(0, slider->WholeValue(), color, backGround);
}

void DoubleSliderBar::Configure(const Attributes& attributes) {
  color = attributes.Get("litColor", ThemeColor("gold"));
  backColor = attributes.Get("unlitColor", ThemeColor("faint"));
  attributes.Read("maxCount", maxCount);
  min = Child<Slider>("Min");
  max = Child<Slider>("Max");
  fill = Child("Fill Area/Fill");
  ticks.SetModel(Child("Fill Area/Tick"));
}

void DoubleSliderBar::resetPoint(int count) {
  maxCount = std::max(count, 0);
  ticks.Build(maxCount);
  min->SetRange(0, maxCount);
  max->SetRange(0, maxCount);
}

void DoubleSliderBar::OnFrame() {
  if (ticks.IsEmpty()) ticks.Build(maxCount);
  const int low = std::min(min->WholeValue(), max->WholeValue());
  const int high = std::max(min->WholeValue(), max->WholeValue());
  fill->SetAnchors({Share(low, maxCount), 0}, {Share(high, maxCount), 1});
  ticks.Light(low + 1, high - 1, color, backColor);
}

}  // namespace quorvel
