// What only the buyer can do on the insurance panel.

#include "core/net/net_mngr.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "table_features/insurance/insurance_panel.h"
#include "table_features/insurance/insurance_rules.h"

namespace quorvel {
namespace {

std::vector<std::string> CodesOf(const std::vector<Ref<card>>& outs) {
  std::vector<std::string> codes;
  codes.reserve(outs.size());
  for (const Ref<card>& out : outs) codes.push_back(out->id);
  return codes;
}

// Puts a proposed premium on its button and gives its value. The server sends "-1" for none.
int ShowProposal(const Ref<Button>& button, const std::string& premium) {
  const bool exists = premium != "-1";
  button->SetActive(exists);
  button->Child<Label>("Text")->SetText(exists ? premium : "0");
  return exists ? ParseInt(premium).value_or(0) : 0;
}

}  // namespace

void InsurancePanel::ConnectBuyerControls() {
  allSelectTog->onChanged.Connect(this, &InsurancePanel::OnAllSelect);
  baoxian->onChanged.Connect(this, [this](double premium) {
    if (isMine) ShowPremium(NumberText(premium));
  });
  baoxian->onReleased.Connect(this, &InsurancePanel::endDrog);
  OnTap("btn1", [this] { ChooseAmount(baoben); });
  OnTap("btn2", [this] { ChooseAmount(dengli); });
  OnTap("BuyBtn", &InsurancePanel::Buy);
  OnTap("addTimeBtn", [] { NetMngr::Send("g/QDBuyInsuranceAddTime"); });
}

void InsurancePanel::OnOutTap(const Ref<card>& out) {
  if (!isMine || !isSelectOuts) return;
  SelectOut(out, !out->IsSelected());
  isAllSe.clear();
  if (SelectedCount() == 0) return ShowNothingInsured();
  TakeSliderValue();
  AskForPricing();
}

void InsurancePanel::OnAllSelect(bool on) {
  SelectAllOuts(on);
  isAllSe = on ? kAllOuts : kNoOuts;
  on ? TakeSliderValue() : ShowNothingInsured();
  AskForPricing();
}

void InsurancePanel::TakeSliderValue() {
  figures.premium = NumberText(baoxian->Value());
  ShowFigures();
  buyInsurance->SetText(figures.premium);
  buyBtn->SetInteractable(SelectedCount() > 0);
}

void InsurancePanel::ShowNothingInsured() {
  baoxian->SetValueSilently(baoxian->Min());
  figures = {.premium = "0", .odds = "0", .payout = "0"};
  ShowFigures();
  buyInsurance->SetText("1");
  buyBtn->SetInteractable(false);
  btn1->SetActive(false);
  btn2->SetActive(false);
  Report(kNoOuts);
}

void InsurancePanel::ShowPremium(std::string_view premium) {
  figures.premium = premium;
  buyInsurance->SetText(premium);
  ShowPayout();
}

void InsurancePanel::ShowPayout() {
  figures.odds = NumberText(odds);
  figures.payout = PayoutText(figures.premium, figures.odds);
  ShowFigures();
}

void InsurancePanel::ChooseAmount(int amount) {
  // The proposal holds even where the slider cannot reach it.
  baoxian->SetValueSilently(amount);
  ShowPremium(std::to_string(amount));
  Report(CurrentSelection());
}

void InsurancePanel::endDrog() {
  if (isMine) Report(CurrentSelection());
}

void InsurancePanel::AskForPricing() {
  NetMngr::Send("g/QDGetBaoBenDengLi", {std::to_string(SelectedCount())});
}

void InsurancePanel::ShowPricing(const Reply& pricing) {
  if (!isMine) return;
  baoben = ShowProposal(btn1, pricing.Text("baoBen"));
  dengli = ShowProposal(btn2, pricing.Text("dengLi"));
  odds = ParseFloat(pricing.Text("odds")).value_or(0);
  ShowPayout();
  baoxian->SetMax(pricing.Number("max").value_or(0));
  Report(isAllSe.empty() ? CurrentSelection() : isAllSe);
}

void InsurancePanel::ShowExtraTime(const Reply& reply) {
  if (!isMine) return;
  RestartCountdown(ParseFloat(reply.Text("time")).value_or(0));
  ShowTimePrice(reply.Text("delayMoney"));
  Report(CurrentSelection());
}

void InsurancePanel::Report(std::string_view outs) {
  const InsuranceSyncState state{.outs = std::string(outs),
                                 .amount = NumberText(baoxian->Value()),
                                 .figures = figures,
                                 .secondsLeft = NumberText(timer),
                                 .most = NumberText(baoxian->Max())};
  NetMngr::Send("g/QDSyncInsurance", state.Texts());
}

std::string InsurancePanel::CurrentSelection() const {
  return OutsSelection(CodesOf(selectedCardF), CodesOf(selectedCardZ));
}

void InsurancePanel::Buy() {
  // A purchase is one flat list, without the "&".
  NetMngr::Send("g/QDBuyInsurance",
                {Join(SelectedCodes(CurrentSelection()), "|"), figures.premium});
}

}  // namespace quorvel
