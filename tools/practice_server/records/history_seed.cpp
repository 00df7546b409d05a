#include <algorithm>

#include "practice_server/poker/bot.h"
#include "practice_server/records/history.h"

namespace practice {
namespace {

using poker::Move;

// "fold", "check", "call", "allin", or the chips that a raise adds.
Move MoveFromSeed(const std::string& word) {
  static const std::map<std::string, Move::Kind> kKinds{{"fold", Move::kFold},
                                                        {"check", Move::kCheck},
                                                        {"call", Move::kCall},
                                                        {"allin", Move::kAllIn}};
  const auto kind = kKinds.find(word);
  return kind == kKinds.end() ? Move{Move::kRaise, std::stoi(word)} : Move{kind->second};
}

// Fixes the cards and moves of the first seats; the others fold.
poker::MoveScript Stage(const Json& staging, poker::HandSetup& setup) {
  poker::MoveScript script;
  setup.rigged.board = poker::ParseCards(staging.value("board", ""));
  const Json& seats = staging.at("seats");
  for (const poker::HandPlayer& player : setup.players) {
    const Json seat = player.seat < std::ssize(seats) ? seats[player.seat] : Json::object();
    setup.rigged.holeBySeat[player.seat] = poker::ParseCards(seat.value("hole", ""));
    for (const std::string& word : Split(seat.value("moves", "fold"), ' ')) {
      script[player.seat].push_back(MoveFromSeed(word));
    }
  }
  return script;
}

std::vector<poker::HandPlayer> Seat(const std::vector<User*>& users, poker::Chips buyIn) {
  std::vector<poker::HandPlayer> players;
  for (const User* user : users) {
    const int seat = static_cast<int>(players.size());
    players.push_back({user->id, user->name, user->head, seat, buyIn});
  }
  return players;
}

}  // namespace

void History::SeedGame(const Json& entry, Random& random) {
  Room room = RoomFromSeed(entry, world.users);
  room.clubId = entry.value("club", "");
  const Duration length = 1min * room.rules.minutes;
  room.openedAt = world.clock.Ago(1min * entry.at("endedMinutesAgo").get<int>() + length);
  closedRooms[room.id] = room;

  const poker::Chips buyIn = room.rules.BuyInUnit();
  auto players = Seat(world.users.Listed(entry.at("players").get<std::string>()), buyIn);
  const Json staged = entry.value("staged", Json::array());
  const int count = entry.at("hands");
  for (int i = 0; i < count; ++i) {
    poker::HandSetup setup{StakesOf(room.rules), players, i % static_cast<int>(players.size())};
    const auto script = i < std::ssize(staged) ? Stage(staged[i], setup) : poker::MoveScript();
    poker::HandRecord hand = PlayInstantHand(std::move(setup), random, script);
    hand.roomId = room.id;
    hand.roomName = room.name;
    hand.seatCount = room.rules.seats;
    hand.endedAt = room.openedAt + (length * (i + 1) / count).count();
    hand.startedAt = hand.endedAt - Duration(1min).count();
    const Duration played(hand.startedAt - room.openedAt);
    hand.clockLeft = std::clamp(length - played, Duration(0), length).count();
    for (poker::HandPlayer& player : players) {
      player.startStack = hand.PlayerAt(player.seat).Stack();
      if (player.startStack < buyIn / 4) player.startStack += buyIn;
    }
    hands.Add(std::move(hand));
  }
}

}  // namespace practice
