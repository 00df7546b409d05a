// The chips' flights: to a bet, into the pot and to the winners.
#include "core/shell/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "table/actions/my_controller.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/seats/play_info.h"

namespace quorvel {
namespace {

constexpr float kChipFlight = 0.15f;
constexpr float kCollectSeconds = 0.5f;
constexpr int kChipsPerWinner = 10;
constexpr float kWinnerChipPause = 0.1f;

GameUIManager& Screen() { return *GameUIManager::GetSingleton(); }

// Flies a chip of the pool from one node to the middle of another, where it stays.
Ref<Image> FlyChip(const SpritePool& pool, const Ref<Node>& from, const Ref<Node>& to) {
  Ref<Image> chip = pool.Take(to);
  if (!chip) return nullptr;
  chip->node->SetCanvasPosition(from->CanvasPosition());
  tween::Move(chip->node, {}, kChipFlight);
  return chip;
}

}  // namespace

void Paicontrol::XiaZhuAni(const Ref<PlayInfo>& seat) {
  FlyChip(zhumaPool, seat->othersTrans, seat->choumaTrans);
}

void Paicontrol::coinFlyTocenter726() { StartRoutine(recoveryZhuMa()); }

Routine Paicontrol::recoveryZhuMa() {
  const Ref<Node> pile = Screen().dichizhuma_ani_destination;
  for (const Ref<PlayInfo>& seat : Screen().Seats()) {
    for (const Ref<Node>& chip : seat->choumaTrans->Children()) {
      tween::StopAll(chip);
      chip->SetParentInPlace(pile);
      tween::Move(chip, {}, kCollectSeconds);
    }
    seat->SetNewChouma(0);
  }
  Screen().setZhuamaDichi();
  co_await Seconds(kCollectSeconds);
  zhumaPool.TakeBackAll(pile);
}

void Paicontrol::ShowWinner(const Reply& push) {
  for (const Reply& winner : push.ListOrEmpty("winnerList")) {
    const Ref<PlayInfo> seat = Screen().Seat(winner.Int("netID").value_or(-1));
    if (!seat) continue;
    seat->SetWinScore(winner.TextOr("winCoin", "0"));
    Screen()._myController->ResetUIButton();
    StartRoutine(winnerCoinFly(seat));
  }
}

Routine Paicontrol::winnerCoinFly(Ref<PlayInfo> seat) {
  SoundManager::Play("Audio/chiptoplayers");
  const Ref<Node> target = seat->Child("wincoinpos");
  for (int sent = 0; sent < kChipsPerWinner; ++sent) {
    const Ref<Image> chip = FlyChip(zhumaPool, Screen().dichizhuma_ani_destination, target);
    if (chip) chip->SetAlpha(0.5f);
    co_await Seconds(kWinnerChipPause);
  }
  seat->PlayWinEffect();
  zhumaPool.TakeBackAll(target);
}

}  // namespace quorvel
