#include "practice_server/poker/hand.h"

#include <algorithm>
#include <stdexcept>

#include "practice_server/poker/pots.h"
#include "practice_server/poker/ranking.h"

namespace practice::poker {
namespace {

bool CanBet(const HandPlayer& player) { return !player.folded && !player.allIn; }

std::string PositionName(size_t index, size_t count) {
  if (count == 2) return index == 0 ? "BB" : "SB";
  if (index == 0) return "SB";
  if (index == 1) return "BB";
  if (index == count - 1) return "BTN";
  if (index == 2) return "UTG";
  if (index == count - 2) return "CO";
  if (index == count - 3) return "HJ";
  return index == 3 ? "UTG+1" : "MP";
}

}  // namespace

Hand::Hand(HandSetup setup, Random& random) {
  const auto hasChips = [](const HandPlayer& player) { return player.startStack > 0; };
  if (setup.players.size() < 2 || !std::ranges::all_of(setup.players, hasChips)) {
    throw std::invalid_argument("a hand needs two players with chips");
  }
  record.stakes = setup.stakes;
  record.players = std::move(setup.players);
  bets.resize(record.players.size());
  SeatPlayers(setup.buttonSeat);
  DealCards(std::move(setup.rigged), random);
  PostForcedBets();
}

void Hand::SeatPlayers(int buttonSeat) {
  auto& players = record.players;
  std::ranges::sort(players, {}, [&](const HandPlayer& player) {
    return std::pair(player.seat <= buttonSeat, player.seat);
  });
  record.buttonSeat = players.back().seat;
  for (size_t i = 0; i < players.size(); ++i) players[i].position = PositionName(i, players.size());
}

void Hand::DealCards(RiggedCards rigged, Random& random) {
  Cards deck = FullDeck(record.stakes.game);
  const auto reserve = [&](const Cards& cards) {
    for (Card card : cards) {
      if (std::erase(deck, card) == 0) throw std::invalid_argument("a rigged card is not in deck");
    }
  };
  const auto fill = [&](Cards cards, size_t count) {
    for (; cards.size() < count; deck.pop_back()) cards.push_back(deck.back());
    cards.resize(count);
    return cards;
  };
  reserve(rigged.board);
  for (const auto& [seat, cards] : rigged.holeBySeat) reserve(cards);
  random.Shuffle(deck);
  for (HandPlayer& player : record.players) {
    player.hole = fill(rigged.holeBySeat[player.seat], HoleCardCount(record.stakes.game));
  }
  fullBoard = fill(rigged.board, 5);
}

void Hand::PostForcedBets() {
  const Stakes& stakes = record.stakes;
  const size_t count = record.players.size();
  const auto post = [&](size_t index, ActionKind kind, Chips amount) {
    if (amount > 0 && CanBet(record.players[index])) Pay(index, kind, amount);
  };
  for (size_t i = 0; i < count; ++i) post(i, ActionKind::kAnte, stakes.ante);

  // Heads up, the button posts the small blind.
  const size_t small = count == 2 ? 1 : 0;
  size_t last = (small + 1) % count;
  post(small, ActionKind::kSmallBlind, stakes.smallBlind);
  post(last, ActionKind::kBigBlind, stakes.bigBlind);
  standingBet = stakes.bigBlind;
  if (stakes.straddle && count > 2 && record.players[2].Stack() > 2 * stakes.bigBlind) {
    last = 2;
    standingBet = 2 * stakes.bigBlind;
    post(last, ActionKind::kStraddle, standingBet);
  }
  fullRaise = standingBet;
  PassTurnFrom(last + 1);
}

size_t Hand::IndexOf(int seat) const { return &record.PlayerAt(seat) - record.players.data(); }

Chips Hand::ToCall(int seat) const {
  const size_t index = IndexOf(seat);
  return std::min(standingBet - bets[index].amount, record.players[index].Stack());
}

int Hand::LiveCount() const {
  return static_cast<int>(std::ranges::count(record.players, false, &HandPlayer::folded));
}

int Hand::CountAbleToBet() const {
  return static_cast<int>(std::ranges::count_if(record.players, CanBet));
}

bool Hand::IsRunout() const {
  return phase != Phase::kBetting && LiveCount() > 1 && CountAbleToBet() <= 1;
}

TurnOptions Hand::Options() const {
  const Chips stack = record.players[turn].Stack();
  const Chips toCall = ToCall(TurnSeat());
  // An all-in short of a full raise does not reopen the betting for those who have acted.
  const bool open = !bets[turn].acted || toCall >= fullRaise;
  return {.toCall = toCall,
          .minRaise = std::min(toCall + fullRaise, stack),
          .stack = stack,
          .mayRaise = open && stack > toCall && CountAbleToBet() > 1};
}

bool Hand::Play(Move move) {
  if (phase != Phase::kBetting) return false;
  const TurnOptions options = Options();
  if (move.kind == Move::kAllIn) move = {Move::kRaise, options.stack};
  if (move.kind == Move::kRaise) {
    move.amount = std::min(move.amount, options.stack);
    if (move.amount < options.minRaise) return false;
    // With nobody left to answer it, or no chips beyond the call, a raise is only a call.
    if (move.amount == options.toCall || CountAbleToBet() == 1) move.kind = Move::kCall;
  }
  if (move.kind == Move::kCheck && options.toCall > 0) return false;
  if (move.kind == Move::kRaise && !options.mayRaise) return false;

  if (move.kind == Move::kFold) {
    Pay(turn, ActionKind::kFold, 0);
  } else if (move.kind == Move::kRaise) {
    RaiseBy(move.amount);
  } else {
    Pay(turn, options.toCall > 0 ? ActionKind::kCall : ActionKind::kCheck, options.toCall);
  }
  bets[turn].acted = true;
  PassTurnFrom(turn + 1);
  return true;
}

void Hand::Forfeit(int seat) {
  Pay(IndexOf(seat), ActionKind::kFold, 0);
  if (phase == Phase::kBetting) PassTurnFrom(turn);
  if (LiveCount() == 1) phase = Phase::kAwaitingSettlement;
}

void Hand::RaiseBy(Chips amount) {
  Pay(turn, standingBet == 0 ? ActionKind::kBet : ActionKind::kRaise, amount);
  record.actions.back().raises = true;
  fullRaise = std::max(fullRaise, bets[turn].amount - standingBet);
  standingBet = bets[turn].amount;
}

void Hand::Pay(size_t index, ActionKind kind, Chips amount) {
  HandPlayer& player = record.players[index];
  amount = std::min(amount, player.Stack());
  player.invested += amount;
  player.allIn = player.Stack() == 0;
  player.folded = kind == ActionKind::kFold;
  if (kind != ActionKind::kAnte) bets[index].amount += amount;
  if (player.allIn && amount > 0 && !IsForced(kind)) kind = ActionKind::kAllIn;
  record.actions.push_back({.seat = player.seat,
                            .street = street,
                            .kind = kind,
                            .paid = amount,
                            .streetBet = bets[index].amount,
                            .stack = player.Stack(),
                            .pot = record.TotalPot()});
}

bool Hand::MustAct(size_t index) const {
  if (!CanBet(record.players[index])) return false;
  if (CountAbleToBet() > 1) return !bets[index].acted || bets[index].amount < standingBet;
  // The only player with chips left has a decision only against a larger all-in.
  for (size_t i = 0; i < bets.size(); ++i) {
    if (!record.players[i].folded && bets[i].amount > bets[index].amount) return true;
  }
  return false;
}

void Hand::PassTurnFrom(size_t first) {
  for (size_t step = 0; step < bets.size(); ++step) {
    turn = (first + step) % bets.size();
    if (MustAct(turn)) return;
  }
  ReturnUncalledBet();
  std::ranges::fill(bets, Bet{});
  standingBet = 0;
  const bool over = LiveCount() == 1 || street == Street::kRiver;
  phase = over ? Phase::kAwaitingSettlement : Phase::kAwaitingStreet;
}

void Hand::ReturnUncalledBet() {
  HandPlayer& top = *std::ranges::max_element(record.players, {}, &HandPlayer::invested);
  Chips called = 0;
  for (const HandPlayer& player : record.players) {
    if (&player != &top) called = std::max(called, player.invested);
  }
  if (!top.folded) top.invested = called;
}

void Hand::Insure(InsuranceRecord policy) { record.insurance.push_back(std::move(policy)); }

void Hand::DealStreet() {
  for (InsuranceRecord& policy : record.insurance) {
    if (policy.street != street) continue;
    policy.hit = Holds(policy.boughtOuts, fullBoard[record.board.size()]);
  }
  street = static_cast<Street>(static_cast<int>(street) + 1);
  record.board.assign(fullBoard.begin(), fullBoard.begin() + 2 + static_cast<int>(street));
  fullRaise = record.stakes.bigBlind;
  phase = Phase::kBetting;
  PassTurnFrom(0);
}

void Hand::Settle() {
  record.showdown = LiveCount() > 1;
  const bool mayMuck = record.stakes.autoMuck && !IsRunout();
  AwardPots();
  SettleInsurance();
  for (HandPlayer& player : record.players) {
    player.shown = record.showdown && !player.folded && (player.won > 0 || !mayMuck);
  }
  phase = Phase::kSettled;
}

void Hand::AwardPots() {
  std::map<int, int> strength;
  for (HandPlayer& player : record.players) {
    if (player.folded || !record.showdown) continue;
    const MadeHand made = BestHand(record.stakes.game, player.hole, record.board);
    strength[player.seat] = made.strength;
    player.handName = CategoryName(made.category);
    player.bestCards = made.cards;
  }
  record.pots = BuildPots(record.players);
  for (Pot& pot : record.pots) {
    int best = 0;
    for (int seat : pot.seats) best = std::max(best, strength[seat]);
    for (int seat : pot.seats) {
      if (strength[seat] == best) pot.winners.push_back(seat);
    }
    // Odd chips go to the first winners left of the button.
    const Chips ways = std::ssize(pot.winners);
    for (Chips i = 0; i < ways; ++i) {
      record.players[IndexOf(pot.winners[i])].won += pot.amount / ways + (i < pot.amount % ways);
    }
  }
}

void Hand::SettleInsurance() {
  for (const InsuranceRecord& policy : record.insurance) {
    record.players[IndexOf(policy.seat)].insurance += policy.hit ? policy.payout : -policy.premium;
  }
  // A player who lost the pot may be unable to pay the premium.
  for (HandPlayer& player : record.players) player.insurance -= std::min<Chips>(player.Stack(), 0);
}

}  // namespace practice::poker
