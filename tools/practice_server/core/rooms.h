#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice_server/core/clock.h"
#include "practice_server/core/event.h"
#include "practice_server/core/json.h"
#include "practice_server/core/users.h"

namespace practice {

// Both with the values that they have on the wire.
enum class GameType { kHoldem = 0, kOmaha = 1, kShortDeck = 2 };
enum class RoomState { kWaiting = 1, kRunning = 2, kPaused = 3 };

// What the owner chooses for a table.
struct RoomRules {
  int BigBlind() const { return 2 * smallBlind; }
  // The chips of one buy-in multiple, as the table screen counts them in every game.
  int64_t BuyInUnit() const { return int64_t{200} * smallBlind; }

  GameType gameType = GameType::kHoldem;
  int smallBlind = 1;  // In short deck it equals the ante.
  int ante = 0;
  int seats = 9;
  int minutes = 120;
  int minBuyIn = 1;  // In multiples, 1 to 8.
  int maxBuyIn = 8;
  int thinkSeconds = 15;
  bool insurance = false;
  bool authorize = false;  // A buy-in needs the owner's approval.
  bool straddle = false;
  bool autoMuck = false;
  bool gpsLimit = false;
  bool ipLimit = false;
};

// An open game as the lists show it. The live table keeps `state` and `seated` up to date.
struct Room {
  // One entry of a "gameInfo" list.
  Json GameInfo() const;

  std::string id;
  std::string name;
  User* owner = nullptr;
  std::string clubId;  // Empty outside clubs.
  std::string clubName;
  RoomRules rules;
  RoomState state = RoomState::kWaiting;
  int seated = 0;                         // In a seeded room, the bots that its table starts with.
  std::optional<int> entertainmentIndex;  // 0 to 2 for the rooms played with free coins.
  int price = 0;                          // The diamonds that the owner paid.
  UnixMs openedAt = 0;
};

// A room from a seed file's entry; seed/rooms.json shows the keys.
Room RoomFromSeed(const Json& entry, Users& users);

// The open rooms, starting with seed/rooms.json. A reference stays good until the room is closed.
class Rooms {
 public:
  Rooms(Clock& clock, Users& users);

  // Gives the room an id unless it has one.
  Room& Open(Room room);
  void Close(std::string id);
  Room* Find(std::string_view id);
  // Refuses the request when there is no such room.
  Room& Get(std::string_view id);
  // The newest first.
  std::vector<Room*> All();

  // A user asks for this room and has not paid yet. Listeners may fill it in or throw a Refusal.
  Event<Room&> requested;
  Event<Room&> opened;
  Event<Room&> closing;

 private:
  Clock& clock;
  std::map<std::string, Room, std::less<>> rooms;
  int nextId = 800001;
};

}  // namespace practice
