#pragma once

#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Button;
class Slider;
class Toggle;

// The rules that the owner may change while the table plays, and extra time bought with diamonds.
class ManagerSetPopup : public BasePopup {
 public:
  // Saving stays off until the table's settings have come.
  void ShowView(Callback<> onComplete = {}) override;
  void GetFinished(const Reply& settings);
  // The price of half an hour of extra time.
  void SetData(std::string_view price);
  // The server has taken the changes.
  void Finished(const Reply& reply);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void initTip(std::optional<int> ante);
  void ShowDiamonds();
  void SendSettings();

  Ref<Node> content;
  Ref<Toggle> Authorize;
  Ref<Toggle> Straddle;
  Ref<Slider> dairuMin;
  Ref<Slider> dairuMax;
  Ref<Slider> GameTimeTogSlider;  // extra time
  Ref<Slider> qianZhuSlider;      // the ante
  Ref<Slider> playerTimeSlider;   // think time
  Ref<Button> Save;

  // What the steps of the last two sliders stand for.
  std::vector<int> antes;
  std::vector<int> thinkTimes;
  std::string strs;  // the price of half an hour
};

}  // namespace quorvel
