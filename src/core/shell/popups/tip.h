#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class CanvasGroup;
class Label;

// The toast. A message during another replaces its text and does not restart its second.
class Tip : public Component {
 public:
  // Shows nothing when there is no toast.
  static void Show(std::string_view text);

  void showMsg(std::string_view text);
  void ShowTip(float seconds);
  void HideTip(float seconds);
  // Only the label; nothing is shown.
  void SetTipText(std::string_view text);
  // For StartRoutine: fades the toast out after that long.
  Routine Wait(float seconds);

  static inline Ref<Tip> _instance;

 private:
  void OnCreate() override;

  Ref<CanvasGroup> group;
  Ref<Label> tipText;
  Job showing;  // the fade-in, and then the stay
  Job fadeOut;
};

}  // namespace quorvel
