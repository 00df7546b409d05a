// The course of a hand; live_hand_turns.cpp has the betting.
#include "practice_server/table/live_hand.h"

#include "practice_server/poker/ranking.h"
#include "practice_server/table/hand_history.h"

namespace practice {
namespace {

using poker::ActionKind;
using poker::HandAction;
using poker::HandPlayer;
using poker::Street;
using Phase = poker::Hand::Phase;

constexpr Duration kChipsTime = 600ms;
constexpr Duration kFlopTime = 1400ms;
constexpr Duration kCardTime = 700ms;
constexpr Duration kReadingTime = 1300ms;
constexpr Duration kNoticeTime = 2400ms;
constexpr Duration kWinTime = 3s;
constexpr Duration kBoardSaleTime = 4s;
constexpr int kBoardPrice = 1;

}  // namespace

LiveHand::LiveHand(World& world, const Room& room, Roster& roster, poker::HandSetup setup,
                   poker::MoveScript script, Duration clockLeft, std::function<void()> finished)
    : world(world),
      room(room),
      roster(roster),
      hand(std::move(setup), world.random),
      script(std::move(script)),
      finished(std::move(finished)),
      insurance(world.clock, roster, hand),
      timer(world.clock),
      startedAt(world.clock.Now()),
      clockLeft(clockLeft) {
  for (const HandPlayer& player : hand.Record().players) roster.At(player.seat)->dealtIn = true;
  SyncChips();
  roster.Broadcast(pushes::Button(hand.Record().buttonSeat));
  hand.Record().stakes.ante > 0 ? PostAntes() : PostBlinds();
}

void LiveHand::After(Duration pause, void (LiveHand::*step)()) {
  timer.Start(pause, [this, step] { (this->*step)(); });
}

void LiveHand::SyncChips() {
  for (Visitor* visitor : roster.Seated()) {
    if (visitor->dealtIn) visitor->chips = hand.Record().PlayerAt(visitor->seat).Stack();
  }
}

bool LiveHand::HoldsCards(const Visitor& visitor) const {
  return cardsDealt && visitor.dealtIn && !hand.Record().PlayerAt(visitor.seat).folded;
}

void LiveHand::PostAntes() {
  for (const HandAction& action : hand.Record().actions) {
    if (action.kind != ActionKind::kAnte) continue;
    roster.Broadcast(pushes::Action(action));
    collectedPot = action.pot;
  }
  roster.Broadcast(pushes::PotLabel(collectedPot));
  After(kChipsTime, &LiveHand::PostBlinds);
}

void LiveHand::PostBlinds() {
  if (collectedPot > 0) {
    roster.Broadcast({"<coinFlyTocenter>"});
    roster.Broadcast(pushes::PotPile(collectedPot));
  }
  for (const HandAction& action : hand.Record().actions) {
    if (action.kind != ActionKind::kAnte) roster.Broadcast(pushes::Action(action));
  }
  roster.Broadcast(pushes::PotLabel(hand.Record().actions.back().pot));
  After(kChipsTime, &LiveHand::DealHoleCards);
}

void LiveHand::DealHoleCards() {
  const poker::HandRecord& record = hand.Record();
  cardsDealt = true;
  const std::vector<int> seats = record.Seats();
  for (const Visitor& visitor : roster.All()) {
    visitor.Send(
        pushes::Deal(visitor.dealtIn ? record.PlayerAt(visitor.seat).hole : poker::Cards(), seats));
  }
  After(pushes::DealTime(record.stakes.game, roster.Seated().size()), &LiveHand::Proceed);
}

// Looks only at the state, because a player may walk away during any pause.
void LiveHand::Proceed() {
  if (hand.CurrentPhase() == Phase::kBetting) return BeginTurn();
  if (betsUncollected) return CollectBets();
  if (hand.IsRunout() && !cardsFaceUp) return TurnCardsUp();
  if (hand.CurrentPhase() == Phase::kAwaitingSettlement) return Showdown();
  if (poker::IsInsuranceMoment(hand) && insuredStreet != hand.CurrentStreet()) {
    insuredStreet = hand.CurrentStreet();
    return insurance.Open([this] { Proceed(); });
  }
  DealStreet();
}

void LiveHand::CollectBets() {
  const poker::HandRecord& record = hand.Record();
  betsUncollected = false;
  preActions.clear();
  collectedPot = record.TotalPot();
  // The pile copies the label, so the label must already be without an uncalled bet.
  roster.Broadcast(pushes::PotLabel(collectedPot));
  roster.Broadcast({"<coinFlyTocenter>"});
  sidePots = pushes::SidePots(record);
  if (sidePots) roster.Broadcast(*sidePots);

  if (hand.IsRunout() && collectedPot < record.actions.back().pot) {
    for (const Visitor* visitor : roster.Seated()) {
      if (HoldsCards(*visitor) && visitor->chips > 0) roster.Broadcast(SeatUpdate(*visitor));
    }
    roster.Broadcast(pushes::Button(record.buttonSeat));
  }
  After(kChipsTime, &LiveHand::Proceed);
}

void LiveHand::TurnCardsUp() {
  cardsFaceUp = true;
  for (const HandPlayer& player : hand.Record().players) {
    if (!player.folded) roster.Broadcast(pushes::ShowCards(hand.Record(), player, true));
  }
  After(kReadingTime, &LiveHand::Proceed);
}

void LiveHand::DealStreet() {
  hand.DealStreet();
  roster.Broadcast(pushes::Board(hand.FullBoard(), hand.CurrentStreet()));
  After(hand.CurrentStreet() == Street::kFlop ? kFlopTime : kCardTime, &LiveHand::NameHands);
}

void LiveHand::NameHands() {
  for (const Visitor& visitor : roster.All()) ShowOwnHandTo(visitor);
  if (!cardsFaceUp) return Proceed();
  for (const HandPlayer& player : hand.Record().players) {
    if (!player.folded) roster.Broadcast(pushes::ShowCards(hand.Record(), player, false));
  }
  After(insurance.AnnounceOutcome() ? kNoticeTime : kReadingTime, &LiveHand::Proceed);
}

void LiveHand::ShowOwnHandTo(const Visitor& visitor) const {
  const poker::HandRecord& record = hand.Record();
  if (!HoldsCards(visitor) || record.board.empty()) return;
  const poker::MadeHand made =
      poker::BestHand(record.stakes.game, record.PlayerAt(visitor.seat).hole, record.board);
  visitor.Send({"<HandsCaresBiggest>", {{"type", poker::CategoryName(made.category)}}});
}

void LiveHand::Showdown() {
  hand.Settle();
  SyncChips();
  poker::HandRecord record = hand.Record();
  record.roomId = room.id;
  record.roomName = room.name;
  record.seatCount = room.rules.seats;
  record.startedAt = startedAt;
  record.endedAt = world.clock.Now();
  record.clockLeft = clockLeft.count();
  world.Get<HandHistory>().hands.Add(record);

  if (!record.showdown || cardsFaceUp) return PayWinners();
  for (const HandPlayer& player : record.players) {
    if (player.folded) continue;
    roster.Broadcast(player.shown ? pushes::ShowCards(record, player, true)
                                  : pushes::Muck(player.seat));
  }
  After(kNoticeTime, &LiveHand::PayWinners);
}

void LiveHand::PayWinners() {
  roster.Broadcast(pushes::Winners(hand.Record()));
  const Duration notice = insurance.AnnouncePremiums() ? 1s : 0s;
  for (const Visitor& visitor : roster.All()) {
    if (!visitor.dealtIn || !visitor.watching || hand.CurrentStreet() == Street::kRiver) continue;
    visitor.Send({"<showLeftCards>", {{"coin", std::to_string(kBoardPrice)}}});
    boardOnSale = true;
  }
  After(boardOnSale ? kBoardSaleTime : kWinTime + notice, &LiveHand::Finish);
}

void LiveHand::RevealBoard(Request& request, Visitor& visitor) {
  Require(boardOnSale, "本手已结束，无法查看公共牌");
  visitor.user.PayDiamonds(kBoardPrice);
  boardOnSale = false;
  boardRevealed = true;
  request.Reply({{"message", "已显示剩余公共牌"}});
  roster.Broadcast({"<HideLeftCards>"});
  for (Street street : {Street::kFlop, Street::kTurn, Street::kRiver}) {
    if (street > hand.CurrentStreet()) roster.Broadcast(pushes::Board(hand.FullBoard(), street));
  }
  After(kBoardSaleTime, &LiveHand::Finish);
}

void LiveHand::Finish() {
  const std::function<void()> survivor = finished;
  survivor();
}

void LiveHand::Void() {
  if (hand.CurrentPhase() == Phase::kSettled) return;
  for (const HandPlayer& player : hand.Record().players) {
    roster.Find(player.userId)->chips += player.invested;
  }
}

void LiveHand::ShowTo(const Visitor& visitor) {
  const poker::HandRecord& record = hand.Record();
  // The snapshot has given the other seats their cards.
  if (HoldsCards(visitor)) {
    visitor.Send(pushes::Deal(record.PlayerAt(visitor.seat).hole, {visitor.seat}));
  }
  for (Street street : {Street::kFlop, Street::kTurn, Street::kRiver}) {
    if (street > hand.CurrentStreet() && !boardRevealed) break;
    visitor.Send(pushes::Board(hand.FullBoard(), street));
  }
  if (collectedPot > 0) visitor.Send(pushes::PotPile(collectedPot));
  if (sidePots) visitor.Send(*sidePots);
  ShowOwnHandTo(visitor);
  ShowMarksTo(visitor);
  insurance.ShowTo(visitor);
}

void LiveHand::ShowMarksTo(const Visitor& visitor) {
  const poker::HandRecord& record = hand.Record();
  visitor.Send(pushes::Button(record.buttonSeat));
  for (const Visitor* seated : roster.Seated()) {
    if (!seated->dealtIn || !cardsDealt) continue;
    const HandPlayer& player = record.PlayerAt(seated->seat);
    const auto last = std::ranges::find(record.actions.rbegin(), record.actions.rend(), player.seat,
                                        &HandAction::seat);
    const bool hasBet = hand.StreetBet(player.seat) > 0;
    if (player.folded || hasBet) visitor.Send(pushes::Action(*last));
    if (player.shown || (cardsFaceUp && !player.folded)) {
      visitor.Send(pushes::ShowCards(record, player, true));
    }
  }
  visitor.Send(pushes::PotLabel(record.TotalPot()));
  if (awaitingMove) ShowTurnTo(visitor);
}

}  // namespace practice
