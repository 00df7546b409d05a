#pragma once

#include "core/net/reply.h"
#include "uikit/list/list_row.h"

namespace quorvel {

// One game of a "gameInfo" list, in the hall or in a club.
struct GameInfoRecord {
  static GameInfoRecord From(const Reply& record);
  ListRow ToRow() const;

  std::string roomId;
  std::string url;  // of the owner's avatar
  std::string deskName;
  std::string name;                     // of the owner
  std::string chouma = "0|0|0";         // small blind, big blind, ante
  std::string roomPeopleCount = "0|9";  // players, seats
  std::string time;
  std::string state = "1";  // not started; "2" is running and "3" paused
  std::string clubName;
  std::string insurance = "0";
  std::string gameType = "0";
};

}  // namespace quorvel
