// Dealing, folding and showing cards.
#include <algorithm>

#include "core/shell/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "engine/ui/image.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/seats/play_info.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr float kDealPause = 0.1f;
constexpr float kFlight = 0.125f;
constexpr float kHalfFlip = 0.15f;
constexpr float kOwnFoldSeconds = 1;
constexpr float kOwnFoldRise = 400;
constexpr float kFoldedAlpha = 0.6f;
constexpr float kMuckSeconds = 0.8f;
constexpr int kFlopSize = 3;
constexpr int kTurnSlot = 3;
constexpr int kRiverSlot = 4;

GameUIManager& Screen() { return *GameUIManager::GetSingleton(); }
GameManager& Model() { return *GameManager::GetSingleton(); }

// A card for which the server sent no code stays face down.
std::string CodeAt(const std::vector<std::string>& codes, int index) {
  return index < std::ssize(codes) ? codes[index] : std::string(kHiddenCard);
}

}  // namespace

Routine Paicontrol::Flip(Ref<Image> card, std::string code, bool sounds) {
  const int hand = handsEnded;
  const Ref<Node> slot = card->node->Parent();
  tween::ScaleX(card->node, 0, kHalfFlip);
  co_await Seconds(kHalfFlip);
  if (hand != handsEnded || card->node->Parent() != slot) co_return;
  card->SetSprite(CardFace(code));
  tween::ScaleX(card->node, 1, kHalfFlip);
  if (sounds) SoundManager::Play("Audio/kanpai");
}

void Paicontrol::MfaPai(const Reply& push) {
  std::vector<int> dealtSeats;
  for (const std::string& entry : SplitNonEmpty(push.TextOr("netID"), '|')) {
    if (const std::optional<int> number = ParseInt(entry)) {
      dealtSeats.push_back(*number);
      Screen().RecoerHeadImage(*number);
    } else {
      LogWarning("[FaPai] 非法 netID: {}", entry);
    }
  }
  if (paiPool.IsEmpty()) return;
  const std::string cards = push.TextOr("cards");
  StartRoutine(FaPai(cards.empty() ? Codes() : Split(cards, '|'), std::move(dealtSeats)));
}

Routine Paicontrol::FaPai(Codes ownCards, std::vector<int> dealtSeats) {
  const int hand = handsEnded;
  const std::vector<int> order = Model().MapLocalSeatPlayer;
  for (int index = 0; index < paiCount; ++index) {
    for (const int number : order) {
      if (hand != handsEnded || index >= paiCount) co_return;
      if (!Model().IsOwnSeat(number)) {
        const bool isDealt = Model().IsOccupied(number) && std::ranges::count(dealtSeats, number);
        if (isDealt) DealBack(Screen().Seat(number), index);
      } else if (ownCards.empty()) {
        LogDebug("留座离桌 托管中。。。");
      } else {
        const Ref<Image> card = MyArea_Cards[index];
        tween::StopAll(card->node);
        card->SetSprite(CardBack());
        card->SetColor(kWhite);
        card->SetActive(true);
        card->node->SetScale(1);
        card->node->SetY(MyArea_Cards_y);
        Routine flip = Flip(card, CodeAt(ownCards, index), false);
        co_await flip;
      }
      co_await Seconds(kDealPause);
    }
  }
}

void Paicontrol::DealBack(const Ref<PlayInfo>& seat, int index) {
  const Ref<Image> card = seat ? TakeCard(paiPool, BackSlot(seat, index)) : nullptr;
  if (!card) return;
  tween::Move(card->node, {}, kFlight);
  SoundManager::Play("Audio/fashoupai");
}

void Paicontrol::PlayerAlreadyOnDeskFapai(const Ref<PlayInfo>& seat) {
  for (int index = 0; index < paiCount; ++index) {
    if (const Ref<Image> card = TakeCard(paiPool, BackSlot(seat, index)))
      card->node->SetPosition({});
  }
}

void Paicontrol::FaPaiDeskCenterLeft(const Reply& push) {
  const std::string street = push.Text("type");
  if (street == "1") {
    StartRoutine(DealFlop(Split(push.Text("cards"), '|')));
  } else if (street == "2" || street == "3") {
    const int slot = street == "2" ? kTurnSlot : kRiverSlot;
    StartRoutine(DealBoardCard(slot, Split(push.Text("cards"), '|').front()));
  }
  for (const Ref<PlayInfo>& seat : Screen().Seats()) seat->setModel(false);
}

Routine Paicontrol::DealFlop(Codes cards) {
  const int hand = handsEnded;
  Model().isGetGonggongPai = true;
  for (int slot = 0; slot < kFlopSize && Model().isGetGonggongPai && hand == handsEnded; ++slot) {
    Routine deal = DealBoardCard(slot, CodeAt(cards, slot));
    co_await deal;
    co_await Seconds(kDealPause);
  }
}

Routine Paicontrol::DealBoardCard(int slot, std::string code) {
  const Ref<Node> place = paiDeskCenter->ChildAt(slot);
  const Ref<Image> card = TakeCard(paiPool_big, place);
  if (!card) co_return;
  tween::Move(card->node, {}, kFlight);
  SoundManager::Play("Audio/fapai");
  co_await Seconds(kFlight);
  if (card->node->Parent() != place) co_return;
  Routine flip = Flip(card, std::move(code), true);
  co_await flip;
}

void Paicontrol::QiPaiAni(int seatNumber, bool keepShown) {
  if (Model().IsOwnSeat(seatNumber)) return FoldOwnCards(keepShown);
  const Ref<PlayInfo> seat = Screen().Seat(seatNumber);
  if (!seat) return;
  MuckBacks(seat);
  seat->Daojishi_Stop();
}

void Paicontrol::FoldOwnCards(bool keepShown) {
  LogDebug("弃牌");
  for (const Ref<Image>& card : MyArea_Cards) {
    tween::StopAll(card->node);
    card->node->SetScale(1);
    tween::MoveY(card->node, MyArea_Cards_y + kOwnFoldRise, kOwnFoldSeconds)
        .OnComplete(this, [this, card] { card->node->SetY(MyArea_Cards_y); });
    tween::Fade(card, 0, kOwnFoldSeconds).OnComplete(this, [card, keepShown] {
      card->SetAlpha(keepShown ? kFoldedAlpha : 1);
      if (!keepShown) card->SetActive(false);
    });
  }
}

void Paicontrol::MuckBacks(const Ref<PlayInfo>& seat) {
  for (int index = 0; index < paiCount; ++index) {
    const Ref<Node> card = BackSlot(seat, index)->ChildAt(0);
    if (!card) continue;
    tween::StopAll(card);
    card->SetParentInPlace(qipaiPos);
    tween::Fade(card->Get<Image>(), 0, kMuckSeconds);
    tween::Move(card, {}, kMuckSeconds).OnComplete(this, [this, card] { paiPool.TakeBack(card); });
  }
}

void Paicontrol::showPai(const Reply& push) {
  const int number = push.Int("netID").value_or(-1);
  const Ref<PlayInfo> seat = Screen().Seat(number);
  if (!seat || Model().IsOwnSeat(number)) return;

  ShownHand shown{.cards = Split(push.Text("cards"), '|')};
  if (paiCount == 4 && push.Has("showCard")) shown.used = Split(push.Text("showCard"), '|');
  if (const std::string type = push.TextOr("cardsType"); !type.empty())
    seat->setPaixingText(true, type);

  if (!push.Has("showAnimation")) return;
  if (!push.Is("showAnimation", "0")) {
    StartRoutine(SmallRoundshowPai(seat, std::move(shown)));
    return;
  }
  for (int index = 0; index < paiCount; ++index) {
    if (const Ref<Node> card = ShowSlot(seat, index)->ChildAt(0))
      Tint(card->Get<Image>(), shown, index);
  }
}

Routine Paicontrol::SmallRoundshowPai(Ref<PlayInfo> seat, ShownHand shown) {
  const int hand = handsEnded;
  for (int index = 0; index < paiCount; ++index) paiPool.TakeBackAll(BackSlot(seat, index));
  for (int index = 0; index < paiCount; ++index) {
    if (hand != handsEnded || !Model().IsOccupied(seat->Number())) co_return;
    const Ref<Node> slot = ShowSlot(seat, index);
    const Ref<Image> card = TakeCard(paiPool_big, slot);
    if (!card) continue;
    card->node->SetPosition({});
    Routine flip = Flip(card, CodeAt(shown.cards, index), true);
    co_await flip;
    if (card->node->Parent() == slot) Tint(card, shown, index);
  }
}

void Paicontrol::Tint(const Ref<Image>& card, const ShownHand& shown, int index) {
  if (!shown.used) return;
  const bool isUsed = std::ranges::count(*shown.used, CodeAt(shown.cards, index)) > 0;
  card->SetColor(isUsed ? kWhite : ThemeColor("dimmedCard"));
}

}  // namespace quorvel
