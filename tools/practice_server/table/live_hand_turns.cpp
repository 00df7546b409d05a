#include <tuple>

#include "practice_server/table/live_hand.h"

namespace practice {
namespace {

using poker::Move;
using std::to_string;
using Phase = poker::Hand::Phase;

constexpr Duration kActionTime = 450ms;
constexpr int kMissedTurnsBeforeTrustee = 2;

std::string WhyIllegal(Move move, const poker::TurnOptions& options) {
  if (move.kind == Move::kCheck) return "当前不能看牌";
  if (!options.mayRaise) return "当前只能跟注或弃牌";
  return fmt::format("加注不能少于{}", options.minRaise);
}

}  // namespace

TablePush TrusteeMark(const Visitor& visitor) {
  return {"<tuoGuan>", {{"netID", to_string(visitor.seat)}, {"deposit", visitor.trustee}}};
}

void LiveHand::BeginTurn() {
  const Visitor& player = *roster.At(hand.TurnSeat());
  if (const std::optional<Move> move = AutomaticMove(player)) return PlayOrGiveUp(*move);

  const Duration thinkingTime = room.rules.thinkSeconds * 1s;
  awaitingMove = true;
  turnEndsAt = world.clock.Now() + thinkingTime.count();
  for (const Visitor& visitor : roster.All()) ShowTurnTo(visitor);
  if (player.user.isBot) {
    After(BotThinkingTime(), &LiveHand::MoveBot);
  } else {
    After(thinkingTime + kCountdownGrace, &LiveHand::TimeOut);
  }
}

Duration LiveHand::TurnTimeLeft() const { return Duration(turnEndsAt - world.clock.Now()); }

void LiveHand::ShowTurnTo(const Visitor& visitor) {
  if (!visitor.watching) return;
  const poker::TurnOptions options = hand.Options();
  // With the call counted in, a raise of one pot is always legal.
  const Chips presetPot = hand.Record().TotalPot() + options.toCall;
  visitor.Send({"<VMSomeOneTurn>",
                {{"netID", to_string(hand.TurnSeat())},
                 {"qipaiTime", SecondsText(std::max<Duration>(TurnTimeLeft(), 1s))},
                 {"jiazhu", fmt::format("{}|{}", options.minRaise, options.stack)},
                 {"genzhu", to_string(options.toCall)},
                 {"showAllin", Flag(options.toCall == options.stack)},
                 {"onDichi", to_string(presetPot)}}});

  const bool waits = HoldsCards(visitor) && visitor.seat != hand.TurnSeat();
  if (!waits || visitor.chips == 0 || visitor.IsAbsent()) return;
  const Chips toCall = offeredCalls[visitor.seat] = hand.ToCall(visitor.seat);
  const char* choices = toCall == 0 ? "1" : toCall == visitor.chips ? "2" : "3";
  visitor.Send({"<VMSomeOneNoTurn>",
                {{"type", choices},
                 {"genzhu", to_string(toCall)},
                 {"autoType", to_string(PreActionOf(visitor.seat).kind)}}});
}

// A check or a call lapses when the amount to call has changed.
LiveHand::PreAction& LiveHand::PreActionOf(int seat) {
  PreAction& chosen = preActions[seat];
  const Chips toCall = hand.ToCall(seat);
  if (chosen.kind == PreAction::kCheck && toCall > 0) chosen = {};
  if (chosen.kind == PreAction::kCall && toCall != chosen.toCall) chosen = {};
  return chosen;
}

std::optional<Move> LiveHand::AutomaticMove(const Visitor& visitor) {
  if (visitor.IsAbsent()) return CheckOrFold();
  switch (std::exchange(PreActionOf(visitor.seat), {}).kind) {
    case PreAction::kNone:
      return std::nullopt;
    case PreAction::kCall:
      return Move{Move::kCall};
    case PreAction::kAllIn:
      return Move{Move::kAllIn};
    default:
      return CheckOrFold();
  }
}

Move LiveHand::CheckOrFold() const {
  return {hand.Options().toCall == 0 ? Move::kCheck : Move::kFold};
}

bool LiveHand::OnlyDelaysANewcomer() const {
  bool newcomer = false;
  for (const Visitor* visitor : roster.Seated()) {
    if (visitor->user.isBot) continue;
    if (visitor->dealtIn) return false;
    newcomer = newcomer || (visitor->watching && visitor->chips > 0 && !visitor->keepsSeat);
  }
  return newcomer;
}

// Bots hurry when a seated person has nothing to do but wait for the next hand.
Duration LiveHand::BotThinkingTime() const {
  bool personPlays = false;
  bool personWaits = false;
  for (const Visitor* visitor : roster.Seated()) {
    if (!visitor->user.isBot) (HoldsCards(*visitor) ? personPlays : personWaits) = true;
  }
  if (personWaits && !personPlays) return 250ms;
  return Duration(world.random.Between(600, 1500));
}

void LiveHand::MoveBot() {
  // One bets and the rest fold, so that the newcomer is soon dealt in.
  if (script[hand.TurnSeat()].empty() && OnlyDelaysANewcomer()) {
    const poker::TurnOptions options = hand.Options();
    return PlayOrGiveUp({options.toCall > 0 ? Move::kFold : Move::kRaise, options.minRaise});
  }
  poker::PlayBotMove(hand, script, world.random);
  AnnounceAction();
}

void LiveHand::TimeOut() {
  Visitor& player = *roster.At(hand.TurnSeat());
  PlayOrGiveUp(CheckOrFold());
  if (++player.missedTurns < kMissedTurnsBeforeTrustee) return;
  player.trustee = true;
  roster.Broadcast(TrusteeMark(player));
  player.Toast("连续超时，已为您托管");
}

void LiveHand::PlayOrGiveUp(Move move) {
  if (!hand.Play(move)) std::ignore = hand.Play(CheckOrFold());
  AnnounceAction();
}

void LiveHand::AnnounceAction() {
  awaitingMove = false;
  betsUncollected = true;
  SyncChips();
  const bool over = hand.IsRunout() || hand.CurrentPhase() == Phase::kAwaitingSettlement;
  roster.Broadcast(pushes::Action(hand.Record().actions.back(), over));
  After(kActionTime, &LiveHand::Proceed);
}

bool LiveHand::CanForfeit(const Visitor& visitor) const {
  return HoldsCards(visitor) && visitor.chips > 0 && !hand.IsRunout() &&
         hand.CurrentPhase() < Phase::kAwaitingSettlement;
}

void LiveHand::Forfeit(Visitor& visitor) {
  const int awaitedSeat = awaitingMove ? hand.TurnSeat() : kNoSeat;
  hand.Forfeit(visitor.seat);
  const bool turnStands = hand.CurrentPhase() == Phase::kBetting && hand.TurnSeat() == awaitedSeat;
  if (awaitingMove && !turnStands) return AnnounceAction();
  // The turn or the pause in progress runs on.
  SyncChips();
  roster.Broadcast(pushes::Action(hand.Record().actions.back(), hand.LiveCount() == 1));
}

void LiveHand::PlayFor(const Visitor& visitor) {
  if (Awaits(visitor.seat)) PlayOrGiveUp(CheckOrFold());
}

void LiveHand::Play(Request& request, Visitor& visitor, Move move) {
  Require(Awaits(visitor.seat), "还没有轮到您操作");
  if (!hand.Play(move)) throw Refusal(WhyIllegal(move, hand.Options()));
  visitor.missedTurns = 0;
  request.Reply();
  AnnounceAction();
}

void LiveHand::ChoosePreAction(Request& request, const Visitor& visitor) {
  const auto kind = static_cast<PreAction::Kind>(request.Int(0, -1, PreAction::kAllIn));
  // A tap that crosses the player's own turn or the end of the hand is dropped.
  if (HoldsCards(visitor) && !Awaits(visitor.seat)) {
    preActions[visitor.seat] = {kind, offeredCalls[visitor.seat]};
  }
  request.Reply();
}

void LiveHand::AddTime(Request& request, Visitor& visitor) {
  Require(Awaits(visitor.seat), "还没有轮到您操作");
  int& price = timePrices.try_emplace(visitor.seat, kExtraTimePrice).first->second;
  visitor.user.PayDiamonds(price);
  price = std::min(2 * price, kHighestExtraTimePrice);
  timer.Extend(kExtraTime);
  turnEndsAt += Duration(kExtraTime).count();
  const std::string seconds = SecondsText(TurnTimeLeft());
  request.Reply({{"time", seconds}, {"delayMoney", to_string(price)}});
  roster.Broadcast({"<VMAddColdTime>", {{"netID", to_string(visitor.seat)}, {"time", seconds}}},
                   &visitor);
}

}  // namespace practice
