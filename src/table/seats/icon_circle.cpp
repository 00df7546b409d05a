#include "table/seats/icon_circle.h"

#include <cmath>
#include <numbers>

#include "engine/base/numbers.h"
#include "engine/template/attributes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(IconCircle);

void IconCircle::Configure(const Attributes& attributes) {
  attributes.Read("isShowText", isShowText);
}

void IconCircle::OnCreate() {
  wei = Child("wei");
  mask = Child<Image>("mask");
  mask1 = Child<Image>("mask1");
  secondsLeft = Child<Label>("Seconds/Text");
  radius = wei->Position().Length();
}

void IconCircle::Play() {
  timer = 0;
  isStart = true;
  ShowParts(true);
  ShowProgress();
}

void IconCircle::Stop() {
  isStart = false;
  ShowParts(false);
}

void IconCircle::OnFixedStep() {
  if (!isStart) return;
  WakeIn(Clock::kFixedStep);
  timer += Clock::kFixedStep;
  timer < time ? ShowProgress() : Stop();
}

void IconCircle::ShowParts(bool shown) {
  wei->SetActive(shown);
  mask->SetActive(shown);
  mask1->SetActive(shown);
  secondsLeft->node->Parent()->SetActive(shown && isShowText);
}

void IconCircle::ShowProgress() {
  const float spent = time > 0 ? timer / time : 0;
  const float angle = 2 * std::numbers::pi_v<float> * spent;
  wei->SetPosition(Vec2{std::sin(angle), std::cos(angle)} * radius);
  mask->SetFillAmount(1 - spent);
  mask1->SetFillAmount(1 - spent);
  secondsLeft->SetText(std::to_string(ToInt(std::round(time - timer))));
}

}  // namespace quorvel
