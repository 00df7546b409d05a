#include "practice_server/records/history.h"

#include "practice_server/table/hand_history.h"

namespace practice {

History::History(World& world) : Topic(world), hands(world.Get<HandHistory>().hands) {
  // The past has its own chance, so that it is the same in every world.
  Random random(1);
  for (const Json& entry : LoadSeed("games")) SeedGame(entry, random);
  world.rooms.closing.Listen([this](Room& room) { closedRooms[room.id] = room; });
}

GameRecord History::Get(const std::string& roomId) {
  const Room* room = FindRoom(roomId);
  Require(room, "牌局记录不存在");
  return {*room, hands.OfRoom(roomId)};
}

std::vector<GameRecord> History::GamesOf(const User& user, UnixMs since) {
  return Select([&](const GameRecord& game) {
    return game.EndedAt() >= since && !game.HandsOf(user).empty();
  });
}

std::vector<GameRecord> History::GamesOfClub(const std::string& clubId) {
  return Select([&](const GameRecord& game) { return game.room.clubId == clubId; });
}

const Room* History::FindRoom(const std::string& id) {
  if (const Room* open = world.rooms.Find(id)) return open;
  const auto closed = closedRooms.find(id);
  return closed == closedRooms.end() ? nullptr : &closed->second;
}

std::vector<GameRecord> History::Select(const std::function<bool(const GameRecord&)>& isWanted) {
  std::map<std::string, std::vector<const poker::HandRecord*>> handsByRoom;
  for (const poker::HandRecord& hand : hands.All()) handsByRoom[hand.roomId].push_back(&hand);

  std::vector<GameRecord> games;
  for (auto& [roomId, roomHands] : handsByRoom) {
    const Room* room = FindRoom(roomId);
    if (!room) continue;
    GameRecord game{*room, std::move(roomHands)};
    if (isWanted(game)) games.push_back(std::move(game));
  }
  std::ranges::stable_sort(games, std::greater(), &GameRecord::EndedAt);
  return games;
}

}  // namespace practice
