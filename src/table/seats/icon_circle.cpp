#include "table/seats/icon_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/numbers.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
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
  rim = std::max(radius, mask->node->Width() / 2);
}

void IconCircle::Play() {
  timer = 0;
  lastStep = Stage::Get().FixedSteps();
  isStart = true;
  ShowParts(true);
  ShowProgress();
}

void IconCircle::Stop() {
  isStart = false;
  ShowParts(false);
}

// While hidden the ring stands still.
void IconCircle::OnShown() { lastStep = Stage::Get().FixedSteps(); }

void IconCircle::OnFixedStep() {
  if (!isStart) return;
  // The loop sleeps until the ring next moves a pixel; the steps slept through count all the same.
  const int64_t step = Stage::Get().FixedSteps();
  for (int64_t counted = std::min(lastStep + 1, step); counted <= step; ++counted) {
    timer += Clock::kFixedStep;
  }
  lastStep = step;
  if (timer >= time) return Stop();
  if (!Stage::Get().IsEcho() || timer >= nextChange - 1e-4f) ShowProgress();
  // In whole steps, and at least the next one.
  WakeIn(std::max(1.0f, std::ceil((nextChange - timer) / Clock::kFixedStep - 1e-3f)) *
         Clock::kFixedStep);
}

float IconCircle::SecondsToNextChange() const {
  const float left = time - timer;
  // The seconds shown are rounded, so they change half way between whole seconds.
  const float toSeconds = left - (std::round(left) - 0.5f);
  const float rimPixels = 2 * std::numbers::pi_v<float> * rim * Engine::Get().PixelScale();
  const float toPixel = rimPixels > 0 ? time / rimPixels : 0;
  return std::min({toSeconds, toPixel, left});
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
  nextChange = timer + SecondsToNextChange();
}

}  // namespace quorvel
