#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice_server/core/rooms.h"
#include "practice_server/poker/hand_record.h"

namespace practice {

// One hand as one of its players lived it.
struct OwnHand {
  // What the player did of their own will, in order.
  std::vector<poker::HandAction> Moves() const;
  // The board as far as the player stayed for it.
  poker::Cards SeenBoard() const;
  bool Won() const { return player->won > player->invested; }

  const poker::HandRecord* record = nullptr;
  const poker::HandPlayer* player = nullptr;
};

std::optional<OwnHand> OwnHandIn(const poker::HandRecord& record, const User& user);

// How one player fared in a game.
struct Standing {
  std::string name;
  std::string head;
  std::string userId;
  int hands = 0;
  poker::Chips bought = 0;
  poker::Chips score = 0;
  poker::Chips insurance = 0;
};

// A room with the hands dealt in it.
struct GameRecord {
  UnixMs EndedAt() const { return hands.empty() ? room.openedAt : hands.back()->endedAt; }
  std::vector<OwnHand> HandsOf(const User& user) const;
  // The best score first.
  std::vector<Standing> Standings() const;
  // All zero for a user who did not play.
  Standing StandingOf(const User& user) const;
  // One entry of a "GameRecordLog" list.
  Json LogRow(const User& viewer) const;

  Room room;
  std::vector<const poker::HandRecord*> hands;  // The oldest first.
};

// "1/2", or "1/2(1)" with an ante.
std::string BlindsText(const poker::Stakes& stakes);
poker::Stakes StakesOf(const RoomRules& rules);

}  // namespace practice
