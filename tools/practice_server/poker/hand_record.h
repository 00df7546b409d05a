#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "practice_server/poker/cards.h"

namespace practice::poker {

struct Stakes {
  Game game = Game::kHoldem;
  Chips smallBlind = 1;
  Chips bigBlind = 2;
  Chips ante = 0;
  bool straddle = false;
  bool insurance = false;
  bool autoMuck = false;  // Beaten hands stay face down, unless somebody is all in.
};

enum class Street { kPreflop, kFlop, kTurn, kRiver };

enum class ActionKind {
  kAnte,
  kSmallBlind,
  kBigBlind,
  kStraddle,
  kFold,
  kCheck,
  kCall,
  kBet,
  kRaise,
  kAllIn,
};

constexpr bool IsForced(ActionKind kind) { return kind <= ActionKind::kStraddle; }

struct HandAction {
  int seat = 0;
  Street street = Street::kPreflop;
  ActionKind kind = ActionKind::kCheck;
  Chips paid = 0;       // What this action added.
  Chips streetBet = 0;  // The player's bet on this street afterwards.
  Chips stack = 0;      // The player's chips afterwards.
  Chips pot = 0;        // Everything in the middle afterwards.
  bool raises = false;  // A bet, a raise, or an all-in above the standing bet.
};

struct HandPlayer {
  std::string userId;
  std::string name;
  std::string avatar;
  int seat = 0;
  Chips startStack = 0;

  std::string position;  // "BTN", "SB", "BB", "UTG", ...
  Cards hole;
  Chips invested = 0;   // Without any bet that nobody called.
  Chips won = 0;        // Taken from the pots.
  Chips insurance = 0;  // Payouts less premiums.
  bool folded = false;
  bool allIn = false;
  bool shown = false;    // The whole table saw the hole cards.
  std::string handName;  // Empty unless the player reached a showdown.
  Cards bestCards;

  Chips Net() const { return won + insurance - invested; }
  Chips Stack() const { return startStack + Net(); }
};

struct Pot {
  Chips amount = 0;
  std::vector<int> seats;  // Who can win it.
  std::vector<int> winners;
};

// One policy against the next board card.
struct InsuranceRecord {
  Street street = Street::kFlop;  // The last street dealt when it was bought: flop or turn.
  int seat = 0;
  std::vector<int> trailingSeats;
  Chips pot = 0;
  Cards outs;
  Cards boughtOuts;
  int oddsTenths = 0;
  Chips premium = 0;
  Chips payout = 0;  // What it pays if a bought out comes.
  bool hit = false;
};

// Everything about one hand: enough to list, review and replay it.
struct HandRecord {
  int id = 0;      // Given by the store.
  int number = 0;  // Given by the store: counts from 1 in each room.
  std::string roomId;
  std::string roomName;
  int seatCount = 9;
  int64_t startedAt = 0;  // Unix milliseconds.
  int64_t endedAt = 0;
  int64_t clockLeft = 0;  // Milliseconds that the game had left when the hand began.

  Stakes stakes;
  int buttonSeat = 0;
  std::vector<HandPlayer> players;  // Clockwise from the button's left; the button is last.
  Cards board;                      // As far as it was dealt.
  std::vector<HandAction> actions;
  std::vector<Pot> pots;  // The main pot first.
  std::vector<InsuranceRecord> insurance;
  bool showdown = false;

  Chips TotalPot() const;
  // The seats dealt in, in the order of `players`.
  std::vector<int> Seats() const;
  // The seat must have been dealt in.
  const HandPlayer& PlayerAt(int seat) const;
  // Null for a user who was not dealt in.
  const HandPlayer* FindUser(std::string_view userId) const;
};

// The hole cards as `viewerId` may see them: their own and shown ones, else kHiddenCard.
Cards VisibleHole(const HandPlayer& player, std::string_view viewerId);

}  // namespace practice::poker
