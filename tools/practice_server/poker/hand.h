#pragma once

#include <map>
#include <vector>

#include "practice_server/core/random.h"
#include "practice_server/poker/hand_record.h"

namespace practice::poker {

// Cards fixed in advance. Whatever is left open is drawn at random.
struct RiggedCards {
  std::map<int, Cards> holeBySeat;
  Cards board;
};

struct HandSetup {
  Stakes stakes;
  // At least two, each with `userId`, `name`, `avatar`, `seat` and a `startStack` above zero.
  std::vector<HandPlayer> players;
  int buttonSeat = 0;  // If that seat is empty, the nearest player before it has the button.
  RiggedCards rigged;
};

struct Move {
  enum Kind { kFold, kCheck, kCall, kRaise, kAllIn };

  Kind kind = kCheck;
  Chips amount = 0;  // For kRaise: the chips to add, the call included.
};

// What the player whose turn it is may do. Amounts are chips to add, none above the stack.
struct TurnOptions {
  Chips toCall = 0;
  Chips minRaise = 0;
  Chips stack = 0;
  bool mayRaise = false;
};

// The rules of one no-limit hand, from the blinds to the payout. It knows no clock.
class Hand {
 public:
  enum class Phase { kBetting, kAwaitingStreet, kAwaitingSettlement, kSettled };

  // Deals, and posts antes, blinds and straddle. Throws std::invalid_argument for a bad setup.
  Hand(HandSetup setup, Random& random);

  Phase CurrentPhase() const { return phase; }
  Street CurrentStreet() const { return street; }
  const HandRecord& Record() const { return record; }
  // All five cards, dealt or not.
  const Cards& FullBoard() const { return fullBoard; }
  Chips StreetBet(int seat) const { return bets[IndexOf(seat)].amount; }
  Chips ToCall(int seat) const;
  int LiveCount() const;
  // Nobody can bet any more, so the rest of the board is dealt with the cards face up.
  bool IsRunout() const;

  // While betting.
  int TurnSeat() const { return record.players[turn].seat; }
  TurnOptions Options() const;
  // Refuses an illegal move. A call of nothing is a check; a raise of the stack or more is all in.
  [[nodiscard]] bool Play(Move move);
  // Folds a live player, whether or not it is their turn.
  void Forfeit(int seat);

  // While awaiting a street.
  void Insure(InsuranceRecord policy);
  void DealStreet();

  // While awaiting settlement.
  void Settle();

 private:
  struct Bet {
    Chips amount = 0;
    bool acted = false;
  };

  size_t IndexOf(int seat) const;
  void SeatPlayers(int buttonSeat);
  void DealCards(RiggedCards rigged, Random& random);
  void PostForcedBets();
  void Pay(size_t index, ActionKind kind, Chips amount);
  void RaiseBy(Chips amount);
  int CountAbleToBet() const;
  bool MustAct(size_t index) const;
  void PassTurnFrom(size_t first);
  void ReturnUncalledBet();
  void AwardPots();
  void SettleInsurance();

  HandRecord record;
  Cards fullBoard;
  std::vector<Bet> bets;  // In the order of `record.players`.
  Phase phase = Phase::kBetting;
  Street street = Street::kPreflop;
  size_t turn = 0;
  Chips standingBet = 0;
  Chips fullRaise = 0;  // The least by which the standing bet can be raised.
};

}  // namespace practice::poker
