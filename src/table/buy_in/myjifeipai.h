#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Button;
class Label;
class Slider;

// The popup that buys chips (jifenpai) for a seat or as a top-up. In an entertainment room it gives
// chips for opening an advertisement instead.
class myjifeipai : public BasePopup {
 public:
  static constexpr int kTopUp = -1;

  // ShowView and showInfo, for a seat number or kTopUp.
  void Open(int seatNum);
  void ShowView(Callback<> onComplete = {}) override;
  void showInfo(int seatNum);

  // `readyAt` is in Unix milliseconds.
  void BeginAdCountdown(const std::string& token, int64_t readyAt, int claimsLeft);
  // The server found the claim too early.
  void ExtendAdCountdown(int seconds);
  void ResetAdRewardState();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnHidden() override;

  void ArrangeForMode();
  void ShowBuyIn();
  void ShowAmount();
  void BuyIn();
  void ShowAdOffer();
  void TakeAdStep();
  void SetButton(std::string_view caption, bool enabled);

  Ref<Label> mang;      // the blinds
  Ref<Label> jifenpai;  // the chips to buy
  Ref<Label> mymoney;
  Ref<Label> serviceMoney;
  Ref<Slider> mslider;
  Ref<Button> btn;
  Ref<Node> adMask;

  int mseatNum = 0;
  bool entertainmentMode = false;
  std::string adToken;  // empty while no reward is under way
  int64_t adReadyAt = 0;
  bool adWaiting = false;
};

}  // namespace quorvel
