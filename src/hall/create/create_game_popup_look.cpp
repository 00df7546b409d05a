// What the create form shows: its sections, figures, step captions and the insurance help.
#include <fmt/format.h>

#include "core/shell/static_data.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "hall/create/create_game_popup.h"
#include "hall/create/step_labels.h"
#include "uikit/widgets/slider_bar.h"

namespace quorvel {
namespace {

void SetSteps(const Ref<Slider>& slider, size_t count) {
  slider->node->Get<SliderBar>()->resetPoint(static_cast<int>(count) - 1);
}

void SetSteps(const Ref<Slider>& slider, std::span<const int> values, std::string_view unit = {}) {
  SetSteps(slider, values.size());
  slider->Child<StepLabels>("../Tip")->SetNumbers(values, unit);
}

void ShowStakes(const Ref<Node>& section, std::string_view stakes, int64_t leastBuyIn) {
  section->Child<Label>("Mang")->SetText(stakes);
  section->Child<Label>("Little")->SetText(std::to_string(leastBuyIn));
}

}  // namespace

void CreateGamePopup::initTip() {
  SetSteps(mangSlider, levels.Count());
  SetSteps(mangduanForm_slider, RoomRules::kShortDeckAntes.size());
  SetSteps(positionCount, RoomRules::kSeatCounts);
  SetSteps(playerTimeSlider, RoomRules::kThinkSeconds, "s");
  formContent->Child<StepLabels>("Baseset/Dairu/Tip")->SetNumbers(RoomRules::kBuyInMultiples);
  ChangeBeforeTip();

  std::vector<std::string> hours;
  hours.reserve(std::size(RoomRules::kRoomMinutes));
  for (const int minutes : RoomRules::kRoomMinutes) {
    hours.push_back(NumberText(minutes / 60.0) + "h");
  }
  SetSteps(timeSlider, hours.size());
  timeSlider->Child<StepLabels>("../Tip")->SetTexts(hours);
}

void CreateGamePopup::ProductizeCreateForm() {
  authorize->SetActive(createType == kClubTable);
  SetupRoomNameCaret();
  Child<ScrollView>("BG/Scroll View")->ScrollTo(0);
  ApplyGameTypeUi();
}

// At every opening, because the repair pass gives each field the common caret.
void CreateGamePopup::SetupRoomNameCaret() {
  InputField::CaretStyle caret = roomName->GetCaretStyle();
  caret.width = 2.5f;
  caret.blinksPerSecond = 1;
  roomName->SetCaretStyle(caret);
}

void CreateGamePopup::ApplyGameTypeUi() {
  const bool shortDeck = SelectedGameType() == PokerGame::ShortDeck;
  mangForm->SetActive(!shortDeck);
  noteBeforeForm->SetActive(!shortDeck);
  mangduanForm->SetActive(shortDeck);
  formContent->Child<Label>("Baseset/Dairu/Title")->SetText(shortDeck ? "买入倍数" : "买入(BB)");
  formContent->Child<Label>("Baseset/Dairu/Unit")->SetText(BuyInUnitText(SelectedGameType()));
  RefreshBringInDisplay();
}

void CreateGamePopup::ChangeBeforeTip() {
  const std::vector<int>& antes = levels.Antes(mangSlider->WholeValue());
  LogDebug("btips:{}", fmt::join(antes, ""));
  noteBefore->SetValue(0);
  SetSteps(noteBefore, antes);
}

void CreateGamePopup::RefreshBringInDisplay() {
  const int smallBlind = levels.SmallBlind(mangSlider->WholeValue());
  ShowStakes(mangForm, BlindsText(smallBlind, '/'),
             BuyInChips(PokerGame::Holdem, smallBlind, BuyInRange().first));
  resetDuanForm();
  RefreshDiamondCost();
}

void CreateGamePopup::resetDuanForm() {
  ShowStakes(mangduanForm, std::to_string(ShortDeckAnte()),
             BuyInChips(PokerGame::ShortDeck, ShortDeckAnte(), BuyInRange().first));
}

void CreateGamePopup::RefreshDiamondCost() {
  const auto show = [this](std::string_view path, int diamonds) {
    for (const Ref<Node>& section : {mangForm, mangduanForm}) {
      section->Child<Label>(path)->SetText(std::to_string(diamonds));
    }
  };
  show("CurrDiamond/value", StaticData::diamond);
  const std::optional<int> price = TablePrice(costDiamondStrs, CurrentBlindIndex(), RoomMinutes());
  if (!price) return;
  shownCost = *price;
  show("CostDiamond/value", shownCost);
}

void CreateGamePopup::ShowInsuranceHelp() {
  CloseInsuranceHelp();
  // Over the form's fields, and under its top row, so that the way back stays open.
  const Ref<Node> ground = Child("BG");
  Instantiate("hall/create/insurance_help", ground);
  ground->Child("Top")->BringToFront();
  OnTap("BG/InsHelpOverlay", &CreateGamePopup::CloseInsuranceHelp);
  OnTap("BG/InsHelpOverlay/Card/Ok", &CreateGamePopup::CloseInsuranceHelp);
}

void CreateGamePopup::CloseInsuranceHelp() {
  if (const Ref<Node> overlay = Find("BG/InsHelpOverlay")) overlay->Destroy();
}

}  // namespace quorvel
