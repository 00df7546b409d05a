/*
 * Holds the open rooms by id and announces when one opens or closes. The constructor fills the map
 * from the seed through Open, the same path that later rooms take; Close removes a room before its
 * listeners hear of it. Find and Get look up one room, while All builds a sorted list of pointers
 * into the map, which last only until their room is closed.
 */
#include "practice_server/core/rooms.h"

#include "practice_server/core/files.h"
#include "practice_server/core/request.h"
#include "practice_server/core/text.h"

namespace practice {

// Several values are packed into one text: blinds of 1 and 2 without an ante give "1|2|0", and 90
// minutes give "1.5h" while 120 give "2h".
Json Room::GameInfo() const {
  return {{"roomId", id},
          {"url", owner->head},
          {"deskName", name},
          {"name", owner->name},
          {"chouma", fmt::format("{}|{}|{}", rules.smallBlind, rules.BigBlind(), rules.ante)},
          {"roomPeopleCount", fmt::format("{}|{}", seated, rules.seats)},
          {"time", fmt::format("{:g}h", rules.minutes / 60.0)},
          {"state", std::to_string(static_cast<int>(state))},
          {"clubName", clubName},
          {"insurance", Flag(rules.insurance)},
          {"gameType", std::to_string(static_cast<int>(rules.gameType))}};
}

Room RoomFromSeed(const Json& entry, Users& users) {
  Room room{.id = entry.value("id", ""),
            .name = entry.at("name"),
            .owner = &users.Get(entry.at("owner").get<std::string>()),
            .state = static_cast<RoomState>(entry.value("state", 1)),
            .seated = entry.value("seated", 0)};
  if (entry.contains("entertainment")) room.entertainmentIndex = entry["entertainment"].get<int>();

  // The rule's present value serves as the fallback and sets the type to read, so a key missing
  // from the seed keeps the default in RoomRules.
  const auto read = [&](const char* key, auto& rule) { rule = entry.value(key, rule); };
  RoomRules& rules = room.rules;
  rules.gameType = static_cast<GameType>(entry.value("gameType", 0));
  read("smallBlind", rules.smallBlind);
  read("ante", rules.ante);
  read("seats", rules.seats);
  read("minutes", rules.minutes);
  read("minBuyIn", rules.minBuyIn);
  read("maxBuyIn", rules.maxBuyIn);
  read("thinkSeconds", rules.thinkSeconds);
  read("insurance", rules.insurance);
  read("authorize", rules.authorize);
  read("straddle", rules.straddle);
  read("autoMuck", rules.autoMuck);
  read("gpsLimit", rules.gpsLimit);
  read("ipLimit", rules.ipLimit);
  return room;
}

Rooms::Rooms(Clock& clock, Users& users) : clock(clock) {
  // A minute apart, so that the lists keep the order of the file.
  Duration age = 0min;
  for (const Json& entry : LoadSeed("rooms")) {
    // Open stamps the present time, so the age is set afterwards. The first entry becomes one
    // minute old, the second two. No listener can be attached yet, so seeded rooms reach none.
    Open(RoomFromSeed(entry, users)).openedAt = clock.Ago(age += 1min);
  }
}

Room& Rooms::Open(Room room) {
  if (room.id.empty()) room.id = std::to_string(nextId++);
  room.openedAt = clock.Now();
  // Stored before the event, so listeners get the room in the map and their changes to it last.
  // Map entries do not move when others are added.
  Room& stored = rooms[room.id] = room;
  opened(stored);
  return stored;
}

void Rooms::Close(std::string id) {
  // Taken out first, so that a listener which closes it again finds nothing.
  if (auto entry = rooms.extract(id)) closing(entry.mapped());
}

Room* Rooms::Find(std::string_view id) {
  const auto found = rooms.find(id);
  return found == rooms.end() ? nullptr : &found->second;
}

Room& Rooms::Get(std::string_view id) {
  Room* room = Find(id);
  Require(room, "牌局不存在或已结束");
  return *room;
}

std::vector<Room*> Rooms::All() {
  std::vector<Room*> all;
  all.reserve(rooms.size());
  for (auto& [id, room] : rooms) all.push_back(&room);
  // Equal times fall back to the id, the greater text first, as this sort does not keep the order
  // of equal items.
  std::ranges::sort(all, [](const Room* a, const Room* b) {
    return std::tie(a->openedAt, a->id) > std::tie(b->openedAt, b->id);
  });
  return all;
}

}  // namespace practice
