#include "table_features/guess/guess_hand_popup.h"

#include <algorithm>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/popups/tip.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/seats/play_info.h"
#include "table_features/guess/bet_item.h"

namespace quorvel {
namespace {

// A second tap on a choice leaves its group with none.
void SelectBtnFun(const std::vector<Ref<BetItem>>& group, const Ref<BetItem>& tapped) {
  for (const Ref<BetItem>& item : group) item->SetSelected(item == tapped && !item->IsSelected());
}

}  // namespace

QUORVEL_COMPONENT(GuessHandPopup);

void GuessHandPopup::OnCreate() {
  betItems = BindGroup("betItemContent");
  chooseCoinItems = BindGroup("betCoinContent");
  autoTog = Child<Toggle>("autoToggle");
  autoTog->onChanged.Connect(this, [](bool on) { NetMngr::Send("g/autoBet", {on ? 1 : 0}); });
  OnTap("cancelBtn", &GuessHandPopup::Hide);
  OnTap("sureBtn", &GuessHandPopup::PlaceBet);
  NetMngr::TrySend("g/guessHandInfo");
}

GuessHandPopup::Group GuessHandPopup::BindGroup(std::string_view path) {
  Group group = Child(path)->GetAllInChildren<BetItem>();
  for (const Ref<BetItem>& item : group) {
    item->OnTap("btn", [group, item] { SelectBtnFun(group, item); });
  }
  return group;
}

void GuessHandPopup::Open() {
  SetActive(true);
  TouchMove::SetRunning(false);
}

void GuessHandPopup::Hide() {
  SetActive(false);
  TouchMove::SetRunning(true);
}

void GuessHandPopup::GuessHandInfoCallBack(const Reply& reply) {
  if (!reply.Has("peilv")) return;
  std::vector<std::string> odds = Split(reply.Text("peilv"), '|');
  odds.resize(betItems.size(), "0");
  for (size_t i = 0; i < odds.size(); ++i) betItems[i]->t->SetText("倍数×" + odds[i]);

  if (!reply.Has("betCoin")) return;
  const std::vector<std::string> stakes = Split(reply.Text("betCoin"), '|');
  for (size_t i = 0; i < std::min(stakes.size(), chooseCoinItems.size()); ++i) {
    chooseCoinItems[i]->SetStake(stakes[i]);
  }
}

GuessHandPopup::Bet GuessHandPopup::GetBet() const {
  Bet bet;
  for (int hand = 0; hand < std::ssize(betItems); ++hand) {
    if (betItems[hand]->IsSelected()) bet.betNum = static_cast<GuessHandClass>(hand);
  }
  for (const Ref<BetItem>& stake : chooseCoinItems) {
    if (stake->IsSelected()) bet.curCoin = stake->stake;
  }
  return bet;
}

void GuessHandPopup::PlaceBet() {
  const auto [betNum, curCoin] = GetBet();
  if (!betNum) return Tip::Show("请先选一种手牌");
  if (!curCoin) return Tip::Show("请先选参与额度");
  const int64_t smallBlind = GameManager::GetSingleton()->roomXiaoMang;
  NetMngr::Send("g/guessBet", {static_cast<int>(*betNum), *curCoin * smallBlind});
}

void GuessHandPopup::GuessBetCallBack(const Reply& reply) {
  Hide();
  Tip::Show(reply.Text("message"));
  if (reply.Failed()) ClearChoices();
}

void GuessHandPopup::AutoBetCallBack(const Reply& reply) {
  Tip::Show(reply.Text("message"));
  if (reply.Failed()) autoTog->SetOn(false);
}

void GuessHandPopup::ReceiveGuessCallBack(const Reply& push) {
  const int number = GameManager::netTolocal(push.RequireInt("deskId"));
  if (const Ref<PlayInfo> seat = GameUIManager::GetSingleton()->Seat(number)) {
    seat->setLeftMoney(ChipsIn(push, "coin"));
  }
  ClearChoices();
}

void GuessHandPopup::ClearChoices() {
  for (const Ref<BetItem>& item : node->GetAllInChildren<BetItem>()) item->SetSelected(false);
}

}  // namespace quorvel
