#include "uikit/widgets/allin.h"

#include <algorithm>

#include "core/config/settings.h"
#include "engine/scene/input.h"
#include "engine/template/attributes.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(Allin);

void Allin::Configure(const Attributes& attributes) {
  attributes.Read("speed", speed);
  slider = node->Get<Slider>();
}

void Allin::SetData(int sumcount, int currcount, std::string_view tip, std::string_view title) {
  currentCount = currcount;
  slider->SetRange(0, sumcount);
  slider->SetValue(0);
  Child<Label>("Count")->SetText(std::to_string(currcount));
  Child<Label>("Tip")->SetText(tip);
  Child<Label>("Title")->SetText(title);
}

void Allin::OnFrame() {
  if (Settings::Current().developer.sampleKeys) FillWithSampleOnKey();
  const double target = currentCount;
  const double before = slider->Value();
  slider->SetValue(std::min(target, before + target / speed * Clock::Delta()));
  if (slider->Value() != before) WantFrames();
}

void Allin::FillWithSampleOnKey() {
  if (Input::KeyWentDown(Key{'j'})) SetData(12, 5, "Allin", "手数");
  if (Input::KeyWentDown(Key{'k'})) SetData(17, 3, "41%", "获胜");
  if (Input::KeyWentDown(Key{'l'})) SetData(18, 10, "68%", "失利");
}

}  // namespace quorvel
