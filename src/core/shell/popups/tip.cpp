#include "core/shell/popups/tip.h"

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kStaySeconds = 1;
constexpr float kFadeOutSeconds = 0.1f;

}  // namespace

QUORVEL_COMPONENT(Tip);

void Tip::Show(std::string_view text) {
  if (_instance) _instance->showMsg(text);
}

void Tip::showMsg(std::string_view text) {
  SetTipText(text);
  ShowTip(kFadeInSeconds);
}

void Tip::ShowTip(float seconds) {
  SetActive(true);
  if (showing.IsRunning()) return;
  fadeOut.Stop();
  showing = tween::Fade(group, 1, seconds).OnComplete(this, [this] {
    showing = After(kStaySeconds, [this] { HideTip(kFadeOutSeconds); });
  });
}

void Tip::HideTip(float seconds) {
  showing.Stop();
  fadeOut.Stop();
  fadeOut = tween::Fade(group, 0, seconds).OnComplete(this, [this] { SetActive(false); });
}

void Tip::SetTipText(std::string_view text) { tipText->SetText(text); }

Routine Tip::Wait(float seconds) {
  co_await Seconds(seconds);
  HideTip(kFadeOutSeconds);
}

void Tip::OnCreate() {
  _instance = this;
  tipText = Child<Label>("Text");
  group = node->GetOrAdd<CanvasGroup>();
  group->SetAlpha(0);
  SetActive(false);
}

}  // namespace quorvel
