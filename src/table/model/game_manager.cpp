#include "table/model/game_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/shell/sound/sound_manager.h"
#include "core/shell/static_data.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "table/game_ui_manager.h"
#include "table/model/preset_kinds.h"
#include "table/seats/play_info.h"
#include "table/seats/seat_layout.h"
#include "uikit/style/legacy_anim_fix.h"

namespace quorvel {
namespace {

GameUIManager& Screen() { return *GameUIManager::GetSingleton(); }

}  // namespace

QUORVEL_COMPONENT(GameManager);

void GameManager::OnCreate() {
  if (!_instance) _instance = this;
  LoadPresets();
}

// A stored preset that another slot holds swaps places with it, so the four stay distinct.
void GameManager::LoadPresets() {
  for (size_t slot = 0; slot < betRatio.size(); ++slot) {
    const std::string stored = Platform::Preferences().GetString(fmt::format("AddZhu{}", slot));
    if (PresetCaption(stored).empty()) continue;
    if (const int other = ChangeString(stored); other != kNoPreset)
      betRatio[other] = betRatio[slot];
    betRatio[slot] = stored;
  }
}

int GameManager::ChangeString(std::string_view type) const {
  for (int slot = std::ssize(betRatio) - 1; slot >= 0; --slot) {
    if (betRatio[slot] == type) return slot;
  }
  return kNoPreset;
}

bool GameManager::IsOccupied(int number) const {
  return std::ranges::count(MapLocalSeatPlayer, number) > 0;
}

void GameManager::setRoomInfo(const Reply& room) {
  roomXiaoMang = room.RequireInt("xiaomang");
  roomDaMang = room.RequireInt("damang");
  roomMaxTakeMoneyRatio = room.RequireInt("MaxCoin");
  roomMinTakeMoneyRatio = room.RequireInt("MinCoin");
  serviceMoney = ParseFloat(room.Text("serviceMoney")).value_or(serviceMoney);
  roomFirstGetIn = room.Text("needShowJiFenPai") != "0";
  Screen().setRoomInfo(room);
}

void GameManager::setNewParam(const Reply& push) {
  everyDelayTime = push.RequireInt("delayTime");
  Screen().setNewTime(push);
  roomMaxTakeMoneyRatio = push.RequireInt("max");
  roomMinTakeMoneyRatio = push.RequireInt("min");
}

void GameManager::setPlayInfo(const Reply& snapshot) {
  Screen().ResetAllPlayerInfo();
  Screen().setAllSeatEmpty();
  MapLocalSeatPlayer.clear();

  myNetID = snapshot.RequireInt("MyOwnnetID");
  StaticData::isGuanzhan = myNetID < 0;
  playseatAnimation(std::max(myNetID, 0));
  if (!StaticData::isGuanzhan) Screen().hideAllSeatHeadImg();

  for (const Reply& player : snapshot.List("playinfoList")) {
    setOthersInfo(player);
    const int number = player.RequireInt("netID");
    if (player.Number("betMoney") > 0) {
      Screen().setAlreadySeatPlayinfo(number, ChipsIn(player, "betMoney"));
    }
    if (player.Number("isInGame") > 0) Screen().setAlreadySeatPlayinfoPai(number);
  }
  for (const Ref<PlayInfo>& seat : Screen().Seats()) {
    if (!IsOccupied(seat->Number())) seat->ChangePlayer("");
  }
}

void GameManager::setOthersInfo(const Reply& player) {
  const int number = player.RequireInt("netID");
  if (!Screen().Seat(number)) return;
  if (!IsOccupied(number)) MapLocalSeatPlayer.push_back(number);
  Screen().setPlayinfo(number, player);
}

void GameManager::ResponseLeave(const Reply& push) {
  const int number = push.RequireInt("netID");
  std::erase(MapLocalSeatPlayer, number);
  Screen().setOneSeatEmpty(number);
}

void GameManager::KeeySomeoneSeat(const Reply& push) {
  Screen().setOneSeatKeey(push.RequireInt("netid"), push.RequireInt("keepTime"));
}

void GameManager::BackToSeat(const Reply& push) { Screen().BackToSeat(push.RequireInt("netID")); }

void GameManager::TuoGuan(const Reply& push) {
  const std::string deposit = ToLower(push.Text("deposit"));
  Screen().TuoGuan(push.RequireInt("netID"), deposit == "true" || deposit == "1");
}

void GameManager::setZhuangInfo(const Reply& push) {
  Screen().setZhuanginfo(push.RequireInt("netID"));
}

void GameManager::mysleftLeave() { SoundManager::Play("Audio/situp"); }

void GameManager::playseatAnimation(int ownSeat) {
  LegacyAnimFix::UnlegacyController();
  Screen().roomNumSitActivePlayerTrans->Get<SeatLayout>()->TurnTo(ownSeat);
  if (ownSeat != 0) SoundManager::Play("Audio/sit");
}

}  // namespace quorvel
