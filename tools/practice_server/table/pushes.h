#pragma once

#include <optional>
#include <string>

#include "practice_server/core/rooms.h"
#include "practice_server/poker/hand.h"

namespace practice {

using poker::Chips;

struct TablePush {
  std::string route;
  Json values = Json::object();
};

// The diamonds that the first extra time of a hand costs; each further one costs double.
constexpr int kExtraTimePrice = 2;
constexpr int kHighestExtraTimePrice = 128;
constexpr std::chrono::seconds kExtraTime = 15s;

inline std::string SecondsText(Duration duration) {
  return std::to_string(std::max(duration, 0ms) / 1s);
}

// The pushes that live tables, re-entry and replays have in common.
namespace pushes {

enum class StartPrompt { kButton = 0, kTip = 1, kNone = 2 };

TablePush RoomInfo(const Room& room, Duration timeLeft, StartPrompt prompt, bool needsBuyIn);
Json SeatEntry(int seat, const std::string& userId, const std::string& name,
               const std::string& head, Chips chips);
// `ownSeat` is -1 for an observer.
TablePush Snapshot(int ownSeat, Json seatEntries);
TablePush Button(int seat);
TablePush Deal(const poker::Cards& ownCards, const std::vector<int>& seats);
TablePush Action(const poker::HandAction& action, bool endsBetting = false);
TablePush PotLabel(Chips pot);
TablePush PotPile(Chips pot);
// None while there is a single pot.
std::optional<TablePush> SidePots(const poker::HandRecord& hand);
TablePush Board(const poker::Cards& board, poker::Street street);
// With `turnOver` false it only renames the hand of cards that already lie face up.
TablePush ShowCards(const poker::HandRecord& hand, const poker::HandPlayer& player, bool turnOver);
TablePush Muck(int seat);
TablePush Winners(const poker::HandRecord& hand);
TablePush InsurancePaid(const poker::HandRecord& hand, const poker::InsuranceRecord& policy);

// How long the client takes to deal the hole cards.
Duration DealTime(poker::Game game, size_t occupiedSeats);

}  // namespace pushes
}  // namespace practice
