#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/poker/hand_store.h"
#include "practice_server/records/game_record.h"

namespace practice {

// The games that have been played, starting with seed/games.json. A room counts from its first
// hand on, so nobody has to wait for its time to run out.
class History : public Topic {
 public:
  explicit History(World& world);

  // Refuses the request when there never was such a room.
  GameRecord Get(const std::string& roomId);
  // Both with the newest first.
  std::vector<GameRecord> GamesOf(const User& user, UnixMs since = 0);
  std::vector<GameRecord> GamesOfClub(const std::string& clubId);

 private:
  void SeedGame(const Json& entry, Random& random);
  const Room* FindRoom(const std::string& id);
  std::vector<GameRecord> Select(const std::function<bool(const GameRecord&)>& isWanted);

  poker::HandStore& hands;
  std::map<std::string, Room> closedRooms;
};

}  // namespace practice
