#include "records/hands/odds_popup.h"

#include "engine/base/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "hall/hall_manager.h"
#include "records/hands/my_pai_pu_top_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(OddsPopup);

std::string OddsText(int blinds) {
  return "仅显示大于<color=#F3C37FFF> " + std::to_string(blinds) + " </color>倍盲注";
}

void OddsPopup::OnCreate() {
  Child<Slider>("Odds")->onChanged.Connect(this, [this](double) { ShowChoice(); });
  OnTap("CancelBtn", &BasePopup::Close);
  OnTap("SureBtn", &OddsPopup::Confirm);
  ShowChoice();
}

int OddsPopup::ChosenBlinds() const {
  return std::max(1, ToInt(Child<Slider>("Odds")->Value()) * 10);
}

void OddsPopup::ShowChoice() { Child<Label>("tipText")->SetText(OddsText(ChosenBlinds())); }

void OddsPopup::Confirm() {
  HideView();
  HallManager::singleton->myPaiPuTopPanel->SetOdds(ChosenBlinds());
}

}  // namespace quorvel
