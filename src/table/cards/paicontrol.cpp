// The pools, the slots and the end of a hand. The files beside this one have the cards and chips.
#include "table/cards/paicontrol.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "table/actions/my_controller.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/seats/play_info.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr int kOmaha = 1;

}  // namespace

QUORVEL_COMPONENT(Paicontrol);

void Paicontrol::OnCreate() {
  _instance = this;
  paiPool = SpritePool(Child("PaiPool"));
  paiPool_big = SpritePool(Child("PaiPool_Big"));
  zhumaPool = SpritePool(Child("ZhumaPool"));
  paiDeskCenter = Child("Center");
  qipaiPos = Child("qipaipos");
  MyArea_Cards = {Child<Image>("MyArea/1"), Child<Image>("MyArea/2")};
  MyArea_Cards_y = MyArea_Cards[0]->node->Position().y;
}

void Paicontrol::setMyArea(int gameType) {
  pai_index = gameType == kOmaha ? 1 : 0;
  paiCount = gameType == kOmaha ? 4 : 2;
  if (paiCount == std::ssize(MyArea_Cards)) return;

  for (const Ref<Image>& card : MyArea_Cards) card->SetActive(false);
  MyArea_Cards = {Child<Image>("MyArea/1"), Child<Image>("MyArea/2")};
  if (gameType != kOmaha) return;
  MyArea_Cards.insert(MyArea_Cards.begin(), Child<Image>("MyArea/3"));
  MyArea_Cards.push_back(Child<Image>("MyArea/4"));
}

Ref<Node> Paicontrol::BackSlot(const Ref<PlayInfo>& seat, int index) const {
  return seat->othersTrans->Child(fmt::format("Pai_{}", pai_index))->ChildAt(index);
}

Ref<Node> Paicontrol::ShowSlot(const Ref<PlayInfo>& seat, int index) const {
  return seat->othersTrans->Child(fmt::format("showPai_{}", pai_index))->ChildAt(index);
}

// A card that the server sends twice replaces the first, so that no pool runs dry.
Ref<Image> Paicontrol::TakeCard(const SpritePool& pool, const Ref<Node>& slot) {
  if (!slot) return nullptr;
  pool.TakeBackAll(slot);
  Ref<Image> card = pool.Take(slot);
  if (!card) return nullptr;
  card->SetSprite(CardBack());
  card->node->SetSize(slot->Size());
  return card;
}

void Paicontrol::SmallRoundOver() {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  ++handsEnded;
  screen->hideBianchi();
  RecoverDeskCenterPai();
  coinFlyTocenter726();
  for (const Ref<PlayInfo>& seat : screen->Seats()) {
    RecoveryPersonPai(seat);
    seat->OneGameStartResetUI();
  }
  screen->gameStartResetData();
  screen->_myController->CloseFoldQuestion();
}

void Paicontrol::RecoverDeskCenterPai() {
  GameManager::GetSingleton()->isGetGonggongPai = false;
  for (const Ref<Image>& card : MyArea_Cards) {
    tween::StopAll(card->node);
    card->node->SetY(MyArea_Cards_y);
    card->SetActive(false);
  }
  for (const Ref<Node>& slot : paiDeskCenter->Children()) paiPool_big.TakeBackAll(slot);
}

void Paicontrol::RecoveryPersonPai(const Ref<PlayInfo>& seat) {
  for (int index = 0; index < paiCount; ++index) {
    paiPool_big.TakeBackAll(ShowSlot(seat, index));
    paiPool.TakeBackAll(BackSlot(seat, index));
  }
}

}  // namespace quorvel
