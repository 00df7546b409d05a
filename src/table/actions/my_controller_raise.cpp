// The three ways to raise: presets, slider and keypad.

#include <fmt/core.h>

#include <utility>

#include "engine/base/numbers.h"
#include "engine/ui/widgets.h"
#include "table/actions/bet_request.h"
#include "table/actions/my_controller.h"
#include "table/actions/raise_rules.h"
#include "table/model/game_manager.h"
#include "uikit/style/shown_text.h"

namespace quorvel {

void MyController::WireRaises() {
  mang_diTransfom = Child("myturn/mang_di");
  // A preset bets the amount that it shows.
  for (const Ref<Node>& preset : mang_diTransfom->Children()) {
    preset->Get<Button>()->onClick.Connect(
        this, [this, count = preset->Child<Label>("Count")] { RaiseAsShown(TextShownOn(count)); });
  }

  addtransfrom = Child("myturn/Add");
  slider = addtransfrom->Child<Slider>("Slider");
  slider->onChanged.Connect(this, [this](double) { ShowSliderAmount(); });
  OnTap("myturn/jiazhu", &MyController::OpenSlider);
  OnTap("myturn/Add/Sure", &MyController::ConfirmSlider);

  InputjiazhuTransorm = Child("myturn/Inputjiazhu");
  inputjiazhu_text = InputjiazhuTransorm->Child<Label>("Text");
  for (const Ref<Node>& key : InputjiazhuTransorm->Child("btns")->Children()) {
    // Each key is named by the digit that it types.
    key->Get<Button>()->onClick.Connect(this, [this, digit = ParseInt(key->Name()).value_or(0)] {
      ShowTypedAmount(WithDigit(typedAmount, digit));
    });
  }
  OnTap("myturn/jinguqejiazhu", &MyController::OpenKeypad);
  OnTap("myturn/Inputjiazhu/back", [this] { ShowTypedAmount(WithoutLastDigit(typedAmount)); });
  OnTap("myturn/Inputjiazhu/close", &MyController::CloseKeypad);
  OnTap("myturn/Inputjiazhu/Cancel", &MyController::CloseKeypad);
  OnTap("myturn/Inputjiazhu/Sure", &MyController::ConfirmKeypad);
}

void MyController::TakeRaiseLimits(const Reply& push) {
  const RaiseLimits limits = ParseRaiseLimits(push.TextOr("jiazhu"));
  CanBetMinCoin = limits.least;
  CanBetMaxCoin = limits.most;
  oneDichi = push.Int("onDichi").value_or(0);

  addtransfrom->Child<Label>("Top/value")->SetText(std::to_string(CanBetMaxCoin));
  InputjiazhuTransorm->Child<Label>("Field/Range")
      ->SetText(fmt::format("{} - {}", CanBetMinCoin, CanBetMaxCoin));
  slider->SetRange(CanBetMinCoin, CanBetMaxCoin);
  InputjiazhuTransorm->SetActive(false);
  setAddCancel();
  SetDiRatio();
}

void MyController::Raise(Chips amount) {
  SendBet(amount == CanBetMaxCoin ? BetKind::AllIn : BetKind::Raise, ChipsText(amount));
}

void MyController::RaiseAsShown(const std::string& amount) {
  SendBet(amount == ChipsText(CanBetMaxCoin) ? BetKind::AllIn : BetKind::Raise, amount);
}

void MyController::ShowRaiseShortcuts(bool shown) {
  mang_diTransfom->SetActive(shown && !isAllInOnly);
  Child("myturn/jinguqejiazhu")->SetActive(shown && !isAllInOnly);
}

void MyController::SetDiRatio() {
  int index = 0;
  for (const std::string& code : GameManager::GetSingleton()->betRatio) {
    const RaisePreset preset = WorkOutPreset(code, oneDichi, {CanBetMinCoin, CanBetMaxCoin});
    const Ref<Node> button = mang_diTransfom->ChildAt(index++);
    button->Child<Label>("Bei")->SetText(code);
    button->Child<Label>("Info")->SetText(preset.isMinimum ? "" : "底池");
    button->Child<Label>("Count")->SetText(std::to_string(preset.amount));
    button->Get<Button>()->SetInteractable(preset.usable);
  }
}

void MyController::OpenSlider() {
  slider->SetValue(slider->Min());
  InputjiazhuTransorm->SetActive(false);
  addtransfrom->SetActive(true);
  ShowRaiseShortcuts(false);
}

// A stack below the least raise leaves the slider above the most.
int MyController::SliderAmount() const { return std::min(slider->WholeValue(), CanBetMaxCoin); }

void MyController::ShowSliderAmount() {
  const int amount = SliderAmount();
  slider->Handle()->Child<Label>("value")->SetText(
      amount == CanBetMaxCoin ? "All In" : std::to_string(amount));
}

void MyController::ConfirmSlider() {
  Raise(SliderAmount());
  setAddCancel();
}

void MyController::setAddCancel() {
  slider->SetValueSilently(slider->Min());
  ShowSliderAmount();
  addtransfrom->SetActive(false);
  ShowRaiseShortcuts(true);
}

void MyController::OpenKeypad() {
  InputjiazhuTransorm->SetActive(true);
  mang_diTransfom->SetActive(false);
  ShowTypedAmount(CanBetMinCoin);
}

void MyController::ShowTypedAmount(Chips amount) {
  typedAmount = amount;
  inputjiazhu_text->SetText(ChipsText(typedAmount));
  const bool allowed = CanBetMinCoin <= typedAmount && typedAmount <= CanBetMaxCoin;
  InputjiazhuTransorm->Child("Sure")->SetActive(allowed);
  InputjiazhuTransorm->Child("Cancel")->SetActive(!allowed);
}

void MyController::CloseKeypad() {
  InputjiazhuTransorm->SetActive(false);
  mang_diTransfom->SetActive(true);
}

void MyController::ConfirmKeypad() {
  InputjiazhuTransorm->SetActive(false);
  Raise(typedAmount);
}

}  // namespace quorvel
