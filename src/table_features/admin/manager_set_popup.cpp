#include "table_features/admin/manager_set_popup.h"

#include <algorithm>
#include <span>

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

// The first level, for a small blind that is not on offer.
int getLittleMangsIndex(const BlindLevels& levels, int smallBlind) {
  for (int level = 0; level < levels.Count(); ++level) {
    if (levels.SmallBlind(level) == smallBlind) return level;
  }
  return 0;
}

// Gives the slider a step for each value, moves it to the table's own, and returns the steps. An
// unusual value gets a step of its own, so that saving another setting need not change it.
std::vector<int> Offer(const Ref<Slider>& slider, std::span<const int> usual,
                       std::optional<int> current, std::string_view unit = {}) {
  std::vector<int> values(usual.begin(), usual.end());
  auto step = current >= 0 ? std::ranges::find(values, *current) : values.begin();
  if (step == values.end()) {
    const auto next = std::ranges::find_if(values, [&](int value) { return value > *current; });
    step = values.insert(next, *current);
  }
  slider->node->Get<SliderBar>()->resetPoint(static_cast<int>(values.size()) - 1);
  slider->Child<StepLabels>("../Tip")->SetNumbers(values, unit);
  slider->SetValue(static_cast<double>(step - values.begin()));
  return values;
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
  hours.reserve(std::size(kExtraHalfHours));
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
  const Ref<GameUIManager> table = GameUIManager::GetSingleton();
  const bool shortDeck = table && table->gameType == static_cast<int>(PokerGame::ShortDeck);
  content->Child<Label>("Dairu/Unit")
      ->SetText(BuyInUnitText(shortDeck ? PokerGame::ShortDeck : PokerGame::Holdem));
  BasePopup::ShowView(std::move(onComplete));
}

void ManagerSetPopup::GetFinished(const Reply& settings) {
  dairuMax->SetValue(settings.RequireInt("max") - 1.0);
  dairuMin->SetValue(settings.RequireInt("min") - 1.0);
  Authorize->SetOn(settings.Int("dairu") == 1);
  Straddle->SetOn(settings.Int("straddle") == 1);
  GameTimeTogSlider->SetValue(0);
  ShowDiamonds();
  initTip(settings.Int("qian"));
  Save->SetInteractable(true);
}

// The steps of the two sliders that depend on the table.
void ManagerSetPopup::initTip(std::optional<int> ante) {
  const BlindLevels levels = BlindLevels::Parse(StaticData::littlemangs, StaticData::noteBeforeTip)
                                 .value_or(BlindLevels());
  const int level = getLittleMangsIndex(levels, GameManager::GetSingleton()->roomXiaoMang);
  antes = Offer(qianZhuSlider, levels.Antes(level), ante);

  const Ref<MatchInfoPopup> match = GameUIManager::GetSingleton()->matchInfoPopup;
  thinkTimes = Offer(playerTimeSlider, RoomRules::kThinkSeconds,
                     match->ThinkSeconds().value_or(RoomRules().thinkTime), "s");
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
