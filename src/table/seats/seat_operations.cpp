// The table screen's operations on seats by their numbers.
#include "core/shell/static_data.h"
#include "engine/base/numbers.h"
#include "table/actions/my_controller.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/seats/play_info.h"

namespace quorvel {

Ref<PlayInfo> GameUIManager::Seat(int number) const {
  if (!roomNumSitActivePlayerTrans) return nullptr;
  const Ref<Node> seat = roomNumSitActivePlayerTrans->ChildAt(GameManager::netTolocal(number));
  return seat ? seat->Get<PlayInfo>() : nullptr;
}

std::vector<Ref<PlayInfo>> GameUIManager::Seats() const {
  std::vector<Ref<PlayInfo>> seats;
  for (int number = 0; const Ref<PlayInfo> seat = Seat(number); ++number) seats.push_back(seat);
  return seats;
}

Ref<PlayInfo> GameUIManager::OwnSeat() const { return Seat(GameManager::GetSingleton()->myNetID); }

void GameUIManager::setPlayinfo(int number, const Reply& player) {
  const Ref<PlayInfo> seat = Seat(number);
  if (!seat) return;
  seat->SetActive(true);
  seat->setPlayinfo(player);
}

void GameUIManager::setAlreadySeatPlayinfo(int number, Chips bet) {
  if (const Ref<PlayInfo> seat = Seat(number)) seat->SetNewChouma(bet);
}

void GameUIManager::setAlreadySeatPlayinfoPai(int number) {
  const Ref<PlayInfo> seat = Seat(number);
  if (seat && seat != OwnSeat()) Paicontrol::GetInstance()->PlayerAlreadyOnDeskFapai(seat);
}

void GameUIManager::SomeOneAddTime(const Reply& push) {
  const Ref<PlayInfo> seat = Seat(push.RequireInt("netID"));
  const std::optional<float> seconds = ParseFloat(push.Text("time"));
  if (seat && seconds) seat->Daojishi_Start(*seconds);
}

void GameUIManager::ResetAllPlayerInfo() {
  for (const Ref<PlayInfo>& seat : Seats()) seat->RestUIPlayer();
}

void GameUIManager::setAllSeatEmpty() {
  for (const Ref<PlayInfo>& seat : Seats()) {
    seat->oneLeaveSeat();
    seat->OneGameStartResetUI();
    Paicontrol::GetInstance()->RecoveryPersonPai(seat);
  }
}

void GameUIManager::setOneSeatEmpty(int number) {
  const Ref<PlayInfo> seat = Seat(number);
  if (!seat) return;
  StaticData::isGuanzhan ? seat->oneLeaveSeat() : seat->SetActive(false);
  Paicontrol::GetInstance()->RecoveryPersonPai(seat);
  seat->OneGameStartResetUI();
  seat->ChangePlayer("");
  if (seat != OwnSeat()) return;
  // A user without a seat has nothing to go back to, nor a turn.
  backGameTrans->SetActive(false);
  _myController->CloseFoldQuestion();
}

void GameUIManager::setOneSeatKeey(int number, int seconds) {
  const Ref<PlayInfo> seat = Seat(number);
  if (!seat) return;
  if (seat == OwnSeat()) {
    isTuoGuan = false;
    backGameTrans->SetActive(true);
  }
  seat->KeepSeat(seconds);
}

void GameUIManager::BackToSeat(int number) {
  const Ref<PlayInfo> seat = Seat(number);
  if (!seat) return;
  if (seat == OwnSeat()) backGameTrans->SetActive(false);
  seat->BackToSeat();
}

void GameUIManager::TuoGuan(int number, bool on) {
  const Ref<PlayInfo> seat = Seat(number);
  if (!seat) return;
  if (seat == OwnSeat()) {
    isTuoGuan = true;
    backGameTrans->SetActive(on);
  }
  seat->setTuoGuan(on);
}

void GameUIManager::setZhuanginfo(int number) {
  if (!Seat(number)) return;
  for (const Ref<PlayInfo>& seat : Seats()) seat->setZhuangInfo(seat->Number() == number);
}

void GameUIManager::hideAllSeatHeadImg() {
  for (const Ref<PlayInfo>& seat : Seats()) seat->SetActive(false);
}

void GameUIManager::RecoerHeadImage(int number) {
  if (const Ref<PlayInfo> seat = Seat(number)) seat->setHeadDark(false);
}

}  // namespace quorvel
