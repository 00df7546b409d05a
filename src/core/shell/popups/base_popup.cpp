#include "core/shell/popups/base_popup.h"

#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/anim/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/shown_text.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {

// Hears the popup's node being deactivated, whichever hooks the subclass has overridden.
class BasePopup::Watcher : public Component {
 public:
  explicit Watcher(Ref<BasePopup> popup) : popup(std::move(popup)) {}

 private:
  void OnHidden() override {
    if (popup && !node->IsActiveSelf()) popup->CloseAtOnce();
  }

  Ref<BasePopup> popup;
};

// Does not outlast a popup that was destroyed, or deactivated under a hidden parent.
class BasePopup::Mask : public Component {
 public:
  explicit Mask(Ref<BasePopup> popup) : popup(std::move(popup)) {}

 private:
  void OnFrame() override {
    if (!popup) return node->Destroy();
    if (!popup->node->IsActiveSelf()) popup->CloseAtOnce();
  }

  Ref<BasePopup> popup;
};

void BasePopup::ShowView(Callback<> onComplete) {
  TouchMove::SetRunning(false);
  pausesSwipes = true;
  if (isAnim) return;
  group = node->GetOrAdd<CanvasGroup>();
  if (!node->Get<Watcher>()) node->Add<Watcher>(this);
  SetActive(true);
  UiTextCompat::FixRoot(node, true);
  if (isShowTop) node->BringToFront();
  if (isShowMask) CreateMask();

  Motion motion = TakeMotion();
  if (motion.type == AnimType::Alpha) motion.seconds *= 2;
  node->SetScale(1);
  group->SetAlpha(1);
  onAnimationEnd = std::move(onComplete);
  Animate(motion, 1, &BasePopup::FinishShowing);
}

void BasePopup::HideView(Callback<> onComplete) {
  TouchMove::SetRunning(true);
  pausesSwipes = false;
  if (isAnim) return;
  // Animating a closed popup would only make it refuse the next show.
  if (!node->IsActiveSelf()) return onComplete();
  group = node->GetOrAdd<CanvasGroup>();
  if (mask) mask->Destroy();
  isHiding = true;
  onAnimationEnd = std::move(onComplete);
  Animate(TakeMotion(), 0, &BasePopup::FinishHiding);
}

BasePopup& BasePopup::SetAnimType(AnimType type) {
  NextMotion().type = type;
  return *this;
}

BasePopup& BasePopup::SetEase(Ease ease) {
  NextMotion().ease = ease;
  return *this;
}

BasePopup& BasePopup::SetSpeed(float seconds) {
  NextMotion().seconds = seconds;
  return *this;
}

BasePopup::Motion& BasePopup::NextMotion() {
  if (!once) once = {defaultAnimType, defaultEase, defaultAnimSpeed};
  return *once;
}

BasePopup::Motion BasePopup::TakeMotion() {
  const Motion motion = NextMotion();
  once.reset();
  return motion;
}

void BasePopup::Animate(const Motion& motion, float to, void (BasePopup::*finish)()) {
  if (motion.type == AnimType::None) return (this->*finish)();
  isAnim = true;
  group->SetInteractable(false);
  const auto step = [node = node, group = group, type = motion.type](float value) {
    if (type != AnimType::Alpha) node->SetScale(value);
    if (type != AnimType::Scale) group->SetAlpha(value);
  };
  step(1 - to);
  animation = tween::Value(node, 1 - to, to, motion.seconds, step)
                  .SetEase(motion.ease)
                  .OnComplete(this, [this, finish] { (this->*finish)(); });
}

void BasePopup::FinishShowing() {
  const Callback<> onComplete = onAnimationEnd;
  EndAnimation();
  onComplete();
}

void BasePopup::FinishHiding() {
  if (!isHiding) return;
  const Callback<> onComplete = onAnimationEnd;
  EndAnimation();
  SetActive(false);
  onComplete();
}

void BasePopup::EndAnimation() {
  animation.Stop();
  onAnimationEnd = {};
  isAnim = isHiding = false;
  node->SetScale(1);
  group->SetAlpha(1);
  group->SetInteractable(true);
}

void BasePopup::CloseAtOnce() {
  if (mask) mask->Destroy();
  if (std::exchange(pausesSwipes, false)) TouchMove::SetRunning(true);
  if (group) EndAnimation();
}

void BasePopup::CreateMask() {
  if (!mask) {
    mask = node->Parent()->AddChild(node->Name() + "_Mask");
    mask->SetSize(kCanvasSize);
    mask->Add<Mask>(this);
    const Ref<Button> button = Place(mask).AsButton(maskColor);
    button->SetShowsFeedback(false);
    button->onClick.Connect(this, &BasePopup::OnMaskTap);
  }
  mask->BringToFront();
  mask->SetSiblingIndex(node->SiblingIndex());
}

void BasePopup::OnMaskTap() {
  if (isAnim) return;
  if (CanClickMask) {
    HideView();
    if (hideNeedSendMsg) NetMngr::Send("g/cancelAddMoney");
    return;
  }
  // In the hall, an approval can be put off by tapping beside it.
  const Ref<Label> sure = Find<Label>("SureBtn/Text");
  if (StaticData::selectScene != kMainScene || !sure || TextShownOn(sure) != "同意") return;
  if (StaticFunction::_instance) StaticFunction::_instance->istimer = true;
  HideView();
}

}  // namespace quorvel
