#include "table_features/admin/manager_set_popup.h"

#include <algorithm>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/popups/tip.h"
#include "core/shell/static_data.h"
#include "engine/base/numbers.h"
#include "engine/ui/widgets.h"
#include "hall/create/blind_levels.h"
#include "hall/create/room_rules.h"
#include "hall/create/step_labels.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table_features/admin/match_info_popup.h"
#include "uikit/widgets/slider_bar.h"

namespace quorvel {
namespace {

constexpr std::array kExtraHalfHours = {0, 1, 2, 4, 6, 8, 10};

std::string HoursText(int halfHours) { return NumberText(halfHours / 2.0); }

std::string CostText(int halfHours, const std::string& price) {
  if (halfHours == 0) return "0";
  if (price.empty()) return "--";
  if (halfHours == 1) return price;
  return NumberText(static_cast<float>(halfHours) * ParseFloat(price).value_or(0));
}

// Those of the first level, for a small blind that is not on offer.
std::vector<int> AntesFor(int smallBlind) {
  const BlindLevels levels = BlindLevels::Parse(StaticData::littlemangs, StaticData::noteBeforeTip)
                                 .value_or(BlindLevels());
  for (int level = 0; level < levels.Count(); ++level) {
    if (levels.SmallBlind(level) == smallBlind) return levels.Antes(level);
  }
  return levels.Antes(0);
}

// Gives the slider a step for each value, and moves it to the chosen one or else to the first.
void Offer(const Ref<Slider>& slider, const std::vector<int>& values, std::optional<int> chosen,
           std::string_view unit = {}) {
  slider->node->Get<SliderBar>()->resetPoint(static_cast<int>(values.size()) - 1);
  slider->Child<StepLabels>("../Tip")->SetNumbers(values, unit);
  const auto found = std::find(values.begin(), values.end(), chosen);
  slider->SetValue(found == values.end() ? 0 : static_cast<double>(found - values.begin()));
}

}  // namespace

QUORVEL_COMPONENT(ManagerSetPopup);

void ManagerSetPopup::OnCreate() {
  content = Child("BG/Scroll View/Viewport/Content");
  Authorize = Child<Toggle>("BG/Authorize");
  Straddle = Child<Toggle>("BG/Straddle");
  dairuMin = content->Child<Slider>("Dairu/DoubleSilder/Min");
  dairuMax = content->Child<Slider>("Dairu/DoubleSilder/Max");
  GameTimeTogSlider = content->Child<Slider>("GameTimeTog/Silder");
  qianZhuSlider = content->Child<Slider>("NoteBefore/Silder");
  playerTimeSlider = content->Child<Slider>("playerTimeTog/Silder");
  Save = Child<Button>("BG/Save");

  std::vector<std::string> hours;
  for (const int halfHours : kExtraHalfHours) hours.push_back(HoursText(halfHours) + "h");
  content->Child<StepLabels>("GameTimeTog/Tip")->SetTexts(hours);
  content->Child<StepLabels>("Dairu/Tip")->SetNumbers(RoomRules::kBuyInMultiples);

  GameTimeTogSlider->onChanged.Connect(this, [this](double) { ShowDiamonds(); });
  OnTap("BG/Back", &ManagerSetPopup::Close);
  OnTap("BG/Save", &ManagerSetPopup::SendSettings);
}

// A dialog that closes over the form resumes the swipes, and dragging a slider looks like one.
void ManagerSetPopup::OnFrame() {
  if (IsOpen()) TouchMove::SetRunning(false);
}

void ManagerSetPopup::ShowView(Callback<> onComplete) {
  Save->SetInteractable(false);
  NetMngr::Send("g/QDGetPaiJuInfo");
  NetMngr::Send("g/QDGetUpdatePar", {"5"});
  BasePopup::ShowView(std::move(onComplete));
}

void ManagerSetPopup::GetFinished(const Reply& settings) {
  dairuMax->SetValue(settings.RequireInt("max") - 1.0);
  dairuMin->SetValue(settings.RequireInt("min") - 1.0);
  Authorize->SetOn(settings.Int("dairu") == 1);
  Straddle->SetOn(settings.Int("straddle") == 1);
  GameTimeTogSlider->SetValue(0);
  ShowDiamonds();
  OfferAntes(settings.Int("qian"));
  OfferThinkTimes();
  Save->SetInteractable(true);
}

void ManagerSetPopup::OfferAntes(std::optional<int> current) {
  antes = AntesFor(GameManager::GetSingleton()->roomXiaoMang);
  Offer(qianZhuSlider, antes, current);
}

// An unusual think time gets a step of its own, so that saving need not change it.
void ManagerSetPopup::OfferThinkTimes() {
  const Ref<MatchInfoPopup> match = GameUIManager::GetSingleton()->matchInfoPopup;
  const int current = match->ThinkSeconds().value_or(RoomRules().thinkTime);
  thinkTimes.assign(RoomRules::kThinkSeconds.begin(), RoomRules::kThinkSeconds.end());
  const auto place = std::ranges::lower_bound(thinkTimes, current);
  if (place == thinkTimes.end() || *place != current) thinkTimes.insert(place, current);
  Offer(playerTimeSlider, thinkTimes, current, "s");
}

void ManagerSetPopup::SetData(std::string_view price) {
  strs = price;
  ShowDiamonds();
}

void ManagerSetPopup::ShowDiamonds() {
  content->Child<Label>("GameTimeTog/CurrDiamond/value")
      ->SetText(std::to_string(StaticData::diamond));
  content->Child<Label>("GameTimeTog/CostDiamond/value")
      ->SetText(CostText(kExtraHalfHours.at(GameTimeTogSlider->WholeValue()), strs));
}

void ManagerSetPopup::SendSettings() {
  const auto [least, most] = std::minmax({dairuMin->WholeValue(), dairuMax->WholeValue()});
  NetMngr::Send(
      "g/setRoundDetail",
      {least + 1, most + 1, HoursText(kExtraHalfHours.at(GameTimeTogSlider->WholeValue())),
       antes.at(qianZhuSlider->WholeValue()), Authorize->IsOn() ? 1 : 0, Straddle->IsOn() ? 1 : 0,
       thinkTimes.at(playerTimeSlider->WholeValue())});
}

void ManagerSetPopup::Finished(const Reply& reply) {
  Tip::Show(reply.Message());
  if (IsOpen()) Close();
}

}  // namespace quorvel
