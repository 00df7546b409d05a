#include "uikit/widgets/data_icon.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/base/numbers.h"
#include "engine/template/attributes.h"
#include "engine/ui/canvas_group.h"

namespace quorvel {
namespace {

constexpr float kFirstBounce = 0.1f;
constexpr float kLeastBounce = 0.01f;

}  // namespace

QUORVEL_COMPONENT(DataIcon);

void DataIcon::Configure(const Attributes& attributes) {
  attributes.Read("transformTime", transformTime);
  attributes.Read("isGun", isGun);
  std::string words;
  hasTip = attributes.Read("tip", words) && !words.empty();
  image = Child<Image>("Image");
  text1 = Child<Label>("Text1");
  text2 = Child<Label>("Text2");
  tip = Child("Tip");
  tipText = Child<Label>("Tip/Text");
}

void DataIcon::SetTipText(std::string_view text) {
  tipText->SetText(text);
  hasTip = !text.empty();
}

void DataIcon::OnCreate() { OnTap("", &DataIcon::ToggleTip); }

void DataIcon::SetData(std::vector<Ref<DataIcon>> allIcon, float fraction,
                       std::string_view caption) {
  Reset();
  dataicons = std::move(allIcon);
  count = fraction > 0 ? std::min(fraction, 1.f) : 0;
  text2->SetText(caption);
  phase = Phase::Filling;
}

void DataIcon::Reset() {
  phase = Phase::Resting;
  count = counted = 0;
  fixedcount = kFirstBounce;
  image->SetFillAmount(0);
  ShowPercent(0);
}

void DataIcon::OnFrame() {
  if (phase == Phase::Resting) return;
  WantFrames();
  ShowPercent(std::min(counted++, count * 100));
  const float step = Clock::Delta() / transformTime;
  phase == Phase::Filling ? Fill(step) : Bounce(step);
}

void DataIcon::Fill(float step) {
  image->SetFillAmount(image->FillAmount() + step);
  if (image->FillAmount() < count) return;
  if (isGun && count > fixedcount) {
    phase = Phase::Bouncing;
  } else {
    Settle();
  }
}

void DataIcon::Bounce(float step) {
  image->SetFillAmount(image->FillAmount() - step);
  if (image->FillAmount() > count - fixedcount) return;
  fixedcount /= 2;
  phase = Phase::Filling;
  if (fixedcount <= kLeastBounce) Settle();
}

void DataIcon::Settle() {
  phase = Phase::Resting;
  image->SetFillAmount(count);
  ShowPercent(count * 100);
}

void DataIcon::ShowPercent(float percent) {
  text1->SetText("<size=45>" + NumberText(percent) + "</size> %");
}

void DataIcon::ToggleTip() {
  if (!hasTip) return;
  for (const Ref<DataIcon>& other : dataicons) {
    if (other && other != this) other->HideTip(0);
  }
  FadeTip(!isClick, showTime);
}

void DataIcon::FadeTip(bool shown, float seconds) {
  isClick = shown;
  tween::StopAll(tip);
  tween::Fade(tip->Get<CanvasGroup>(), shown ? 1 : 0, seconds);
}

}  // namespace quorvel
