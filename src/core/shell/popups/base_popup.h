#pragma once

#include <optional>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"
#include "engine/template/theme.h"

namespace quorvel {

class CanvasGroup;

enum class AnimType { None, Scale, Alpha, ScaleAndAlpha };

// Something that pops in over a dim mask. Its template starts with active="false", and it needs no
// setting up: subclasses are free to use every hook. Deactivating it closes it at once.
class BasePopup : public Component {
 public:
  // Both are refused while an animation runs. `popup->ShowView({this, [this] { Load(); }})`.
  virtual void ShowView(Callback<> onComplete = {});
  virtual void HideView(Callback<> onComplete = {});
  // HideView in a form that suits OnTap.
  void Close() { HideView(); }
  // Shown or popping in, and not on its way out.
  bool IsOpen() const { return node->IsActiveSelf() && !isHiding; }
  bool IsAnimating() const { return isAnim; }

  // For the next show or hide only.
  BasePopup& SetAnimType(AnimType type);
  BasePopup& SetEase(Ease ease);
  BasePopup& SetSpeed(float seconds);

  bool CanClickMask = true;
  // A mask tap that closes the popup also withdraws the buy-in.
  bool hideNeedSendMsg = false;
  AnimType defaultAnimType = AnimType::ScaleAndAlpha;
  float defaultAnimSpeed = 0.3f;
  Ease defaultEase = kDefaultEase;
  Color maskColor = ThemeColor("popupMask");
  bool isShowMask = true;
  bool isShowTop = true;

 protected:
  virtual void CreateMask();
  // Jumps to the end of a running hide.
  void FinishHiding();

 private:
  class Watcher;
  class Mask;

  struct Motion {
    AnimType type;
    Ease ease;
    float seconds;
  };

  Motion& NextMotion();
  Motion TakeMotion();
  void Animate(const Motion& motion, float to, void (BasePopup::*finish)());
  void FinishShowing();
  void EndAnimation();
  void CloseAtOnce();
  void OnMaskTap();

  Ref<CanvasGroup> group;
  Ref<Node> mask;
  std::optional<Motion> once;
  Job animation;
  Callback<> onAnimationEnd;
  bool isAnim = false;
  bool isHiding = false;
  bool pausesSwipes = false;
};

}  // namespace quorvel
