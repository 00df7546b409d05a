#pragma once

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Button;
class CircleImage;
class Label;

// The insurance notice: who is buying, what was bought, and how it was settled. Each notice opens
// the popup and replaces the one before.
class InsuranceInfo : public BasePopup {
 public:
  // Somebody is buying.
  void SetData(const Reply& buyer);
  // Brings that notice back for a watcher who leaves the panel.
  void ShowCountdown(float seconds);
  // The purchase.
  void SetLaterData(const Reply& purchase);
  // The payout, or the premium that was deducted.
  void setInfo(const Reply& result);

  // Unlike other popups it also closes while it is still popping in.
  void HideView(Callback<> onComplete = {}) override;

  float timer = 0;  // the buyer's remaining seconds

 private:
  void OnCreate() override;
  void OnFrame() override;
  void BeginNotice(bool isCountdown);
  void ShowPlayer(const Reply& player);
  void ShowBriefly(std::string_view text);
  void FitOnOneLine();
  void wait(int seconds);  // then hides
  void ShowSecondsLeft();
  void OpenMirror();

  Ref<Button> openBtn;
  Ref<CircleImage> icon;
  Ref<Label> playerName;
  Ref<Label> message;
  bool isStart = false;  // the countdown runs
  Job hiding;            // until a brief notice closes
};

}  // namespace quorvel
