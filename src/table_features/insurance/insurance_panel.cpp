#include "table_features/insurance/insurance_panel.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/static_function.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table_features/insurance/card_item.h"
#include "table_features/insurance/insurance_guide_ui.h"
#include "table_features/insurance/insurance_info.h"
#include "table_features/insurance/insurance_rules.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr size_t kFlopSize = 3;

// Outs that would run past the list's foot are drawn smaller, more to a row, when all of them then
// show; otherwise they keep their size and the list scrolls.
struct OutsGrid {
  Vec2 cell;
  int columns;
};
constexpr OutsGrid kOutsGrid{{64, 90}, 9};
constexpr OutsGrid kCompactOutsGrid{{52, 73}, 10};
// Room under the last row, where the fade that says the list goes on lies.
constexpr float kOutsFoot = 48;

}  // namespace

QUORVEL_COMPONENT(InsurancePanel);

void InsurancePanel::OnCreate() {
  const Ref<Node> outs = Child("fanchaopaiView/Viewport/Content");
  commonCards = Child<CardRow>("Cards");
  myCards = Child<CardRow>("myCards");
  luohouwanjiaText = Child<Label>("luohouwanjia");
  luohouwanjiaContent = Child("luohouwanjiaView/Viewport/Content");
  fanchaopaiText = Child<Label>("FanChaoPai");
  zhuipingpaiText = outs->Child<Label>("ZhuiPingPai");
  fanchaopaiContent = outs->Child("FanChao");
  zhuipingpaiContent = outs->Child("ZhuiPing");
  allSelectTog = Child<Toggle>("Toggle");
  dichi = Child<Label>("dichi/Text");
  daojishi = Child<Label>("daojishi/Text");
  peifu = Child<Label>("peifu/Text");
  toubao = Child<Label>("toubao/Text");
  peilv = Child<Label>("peilv/Text");
  baoxian = Child<Slider>("baoxianSlider");
  btn1 = Child<Button>("btn1");
  btn2 = Child<Button>("btn2");
  buyBtn = Child<Button>("BuyBtn");
  buyInsurance = Child<Label>("BuyBtn/Text");
  curCoin = Child<Label>("mycoin/Text");

  OnTap("CloseBtn", &InsurancePanel::OnCloseTap);
  OnTap("InsHelpBtn", [this] { InsuranceGuideUi::Show(this, true); });
  ConnectBuyerControls();
  StaticFunction::syncInsurance = {this, [this](const Reply& state) { SyncInsurance(state); }};
}

void InsurancePanel::OnAddStart() {
  isRun = true;
  TouchMove::SetRunning(false);
}

void InsurancePanel::OnRemoveStart() {
  isRun = false;
  TouchMove::SetRunning(true);
}

void InsurancePanel::OnFrame() {
  // Any popup that closes over the panel lets swipes run again.
  if (isRun) TouchMove::SetRunning(false);
  if (!isStart) return;
  WantFrames();
  RunCountdown();
}

void InsurancePanel::OnCloseTap() {
  if (!isRun) return;
  if (isMine) {
    NetMngr::Send("g/QDCancelInsurance");
    return;
  }
  StaticFunction::_instance->isSync = false;
  Close();
  if (isStart) GameUIManager::GetSingleton()->insuranceInfoPopup->ShowCountdown(timer);
}

void InsurancePanel::StopMirror() {
  if (!StaticFunction::_instance) return;
  StaticFunction::_instance->isSync = false;
  StaticFunction::_instance->data.reset();
}

void InsurancePanel::RestartCountdown(float seconds) {
  timer = seconds;
  isStart = true;
  ShowCountdown();
}

void InsurancePanel::RunCountdown() {
  timer = std::max(timer - Clock::Delta(), 0.f);
  ShowCountdown();
  if (timer > 0) return;
  isStart = false;
  // No request: the server takes silence for giving up.
  if (isMine) Close();
}

void InsurancePanel::ShowCountdown() { daojishi->SetText(fmt::format("{}s", ToInt(timer))); }

void InsurancePanel::SetData(const Reply& offer) {
  ReSetInsurancePanel(offer.Is("isMine", "1"));
  isSelectOuts = offer.Text("canSelectOuts") != "False";
  if (offer.Has("little")) ShowTimePrice(offer.Text("little"));
  dichi->SetText(offer.Text("diChi"));
  baoxian->SetRange(offer.Number("min").value_or(0), offer.Number("max").value_or(0));
  baoxian->SetValue(baoxian->Min());
  RestartCountdown(ParseFloat(offer.Text("time")).value_or(0));

  ShowCards(offer);
  ShowTrailingPlayers(offer.ListOrEmpty("failplayers"));
  AddOuts(offer.ListOrEmpty("fanChaos"), card::Kind::Overtake);
  AddOuts(offer.ListOrEmpty("zhuiPings"), card::Kind::Tie);
  FitOuts();
  SelectAllOuts(true);

  if (isMine) {
    allSelectTog->SetInteractable(isSelectOuts);
    TakeSliderValue();
    AskForPricing();
  }
  InsuranceGuideUi::TryShow(this);
}

void InsurancePanel::StartWatching(float secondsLeft) {
  ReSetInsurancePanel(false);
  RestartCountdown(secondsLeft);
}

void InsurancePanel::ReSetInsurancePanel(bool asBuyer) {
  isMine = asBuyer;
  Child<Label>("CloseBtn/Text")->SetText(isMine ? "放弃" : "关闭");
  for (const char* control : {"BuyBtn", "btn1", "btn2", "addTimeBtn", "mycoin"}) {
    Child(control)->SetActive(isMine);
  }
  Child("Watching")->SetActive(!isMine);
  baoxian->SetInteractable(isMine);
  baoxian->SetValueSilently(baoxian->Min());
  buyBtn->SetInteractable(false);
  allSelectTog->SetInteractable(false);
  allSelectTog->SetOnSilently(true);

  commonCards->Clear();
  myCards->Clear();
  ShowTrailingPlayers({});
  SelectAllOuts(false);
  allCardF.clear();
  allCardZ.clear();
  cardPos.clear();
  fanchaopaiContent->DestroyChildren();
  zhuipingpaiContent->DestroyChildren();
  for (const Ref<ScrollView>& view : node->GetAllInChildren<ScrollView>()) view->ScrollTo(0);
  ShowOutCounts();
  isAllSe.clear();

  odds = 0;
  baoben = dengli = 0;
  for (const char* figure : {"dichi", "btn1", "btn2"})
    Child(figure)->Child<Label>("Text")->SetText("0");
  figures = {};
  ShowFigures();
}

void InsurancePanel::ShowFigures() {
  toubao->SetText(figures.premium);
  peilv->SetText(figures.odds);
  peifu->SetText(figures.payout);
}

void InsurancePanel::ShowCards(const Reply& offer) {
  std::vector<std::string> board = Split(offer.Text("publicPai"), '|');
  if (board.size() < kFlopSize) board.resize(kFlopSize + 1, std::string(kHiddenCard));
  commonCards->Show(board);
  myCards->Show(HandSlots(offer.Text("myPai")));
}

void InsurancePanel::ShowTrailingPlayers(const std::vector<Reply>& players) {
  luohouwanjiaContent->DestroyChildren();
  luohouwanjiaText->SetText(fmt::format("落后玩家({})", players.size()));
  for (const Reply& player : players) {
    Instantiate("table_features/insurance/card_item", luohouwanjiaContent)
        ->Get<CardItem>()
        ->SetData(player);
  }
}

void InsurancePanel::AddOuts(const std::vector<Reply>& outs, card::Kind kind) {
  const bool overtakes = kind == card::Kind::Overtake;
  for (const Reply& entry : outs) {
    if (!entry.Has("fanChao") || cardPos.contains(entry.Text("fanChao"))) continue;
    const Ref<card> out = Instantiate("table_features/insurance/card",
                                      overtakes ? fanchaopaiContent : zhuipingpaiContent)
                              ->Get<card>();
    out->SetData(entry, kind);
    out->node->Get<Button>()->onClick.Connect(this, [this, out] { OnOutTap(out); });
    cardPos[out->id] = out;
    (overtakes ? allCardF : allCardZ).push_back(out);
  }
}

void InsurancePanel::FitOuts() {
  const Ref<ScrollView> view = Child<ScrollView>("fanchaopaiView");
  const auto shape = [&](const OutsGrid& grid) {
    for (const Ref<Node>& outs : {fanchaopaiContent, zhuipingpaiContent}) {
      outs->Get<GridLayout>()->SetCellSize(grid.cell);
      outs->Get<GridLayout>()->SetColumns(grid.columns);
    }
    RebuildLayout(view->Content());
    return view->Content()->Size().y - kOutsFoot <= view->Viewport()->Size().y;
  };
  const bool roomy = shape(kOutsGrid);
  const bool compact = !roomy && shape(kCompactOutsGrid);
  if (!roomy && !compact) shape(kOutsGrid);
  Child("MoreOuts")->SetActive(!compact);
}

void InsurancePanel::SelectOut(const Ref<card>& out, bool selected) {
  Outs& list = out->type == card::Kind::Overtake ? selectedCardF : selectedCardZ;
  std::erase(list, out);
  if (selected) list.push_back(out);
  out->SetSelected(selected);
  ShowOutCounts();
}

void InsurancePanel::SelectAllOuts(bool selected) {
  selectedCardF = selected ? allCardF : Outs();
  selectedCardZ = selected ? allCardZ : Outs();
  for (const auto& [code, out] : cardPos) out->SetSelected(selected);
  ShowOutCounts();
}

void InsurancePanel::ShowOutCounts() {
  fanchaopaiText->SetText(fmt::format("反超牌{}/{}", selectedCardF.size(), allCardF.size()));
  zhuipingpaiText->SetText(fmt::format("追平牌{}/{}", selectedCardZ.size(), allCardZ.size()));
}

void InsurancePanel::ShowTimePrice(std::string_view diamonds) { curCoin->SetText(diamonds); }

void InsurancePanel::SyncInsurance(const Reply& state) {
  const std::string selection = state.Text("pai");
  allSelectTog->SetOnSilently(selection == kAllOuts);
  SelectAllOuts(selection == kAllOuts);
  for (const std::string& code : SelectedCodes(selection)) {
    if (cardPos.contains(code)) SelectOut(cardPos.at(code), true);
  }
  RestartCountdown(ParseFloat(state.Text("timer")).value_or(0));
  figures.payout = state.Text("peifu");
  figures.premium = state.Text("toubao");
  figures.odds = state.Text("odds");
  ShowFigures();
  baoxian->SetValueSilently(state.Number("add").value_or(0));
}

}  // namespace quorvel
