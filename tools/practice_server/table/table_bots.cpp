#include "practice_server/table/table.h"

namespace practice {

void Table::SetBots(const std::map<int, Chips>& chipsBySeat) {
  if (hand) throw std::logic_error("a hand is being played");
  wantedBots.reset();
  for (Visitor* seated : roster.Seated()) {
    if (seated->user.isBot) Leave(*seated);
  }
  for (const auto& [seat, chips] : chipsBySeat) {
    if (seat < 0 || seat >= room.rules.seats || !IsSeatOpen(seat)) {
      throw std::logic_error("the seat is not free");
    }
    SeatBot(seat, chips);
  }
}

void Table::SeatBot(int seat, Chips chips) {
  std::vector<User*> bots = world.users.Bots();
  std::erase_if(bots, [&](const User* bot) {
    const Visitor* known = roster.Find(bot->id);
    const bool isHost = IsFree() && bot == room.owner;
    const bool hasDouble =
        bot != room.owner && std::ranges::any_of(roster.Seated(), [bot](const Visitor* seated) {
          return seated->user.head == bot->head;
        });
    return isHost || hasDouble ||
           (known && (known->present || known->forbidSit || known->forbidEntry));
  });
  if (bots.empty()) return;
  const bool ownerFirst = std::ranges::count(bots, room.owner) > 0;
  Visitor& bot = roster.Of(ownerFirst ? *room.owner : *world.random.Pick(bots));
  bot.present = true;
  bot.chips = 0;
  BuyIn(bot, chips);
  Seat(bot, seat);
}

// Seat 0, the nearest on an observer's screen, is the last that a bot takes.
void Table::AddBot() {
  std::vector<int> open;
  for (int seat = 1; seat < room.rules.seats; ++seat) {
    if (IsSeatOpen(seat)) open.push_back(seat);
  }
  if (open.empty() && IsSeatOpen(0)) open.push_back(0);
  if (!open.empty()) SeatBot(world.random.Pick(open), BotBuyIn());
}

Chips Table::BotBuyIn() {
  const RoomRules& rules = room.rules;
  const int most = std::min(rules.minBuyIn + 2, rules.maxBuyIn);
  return world.random.Between(rules.minBuyIn, most) * rules.BuyInUnit();
}

// One bot comes or goes, so that every person in the room can have a seat. A room that was full
// of bots from the start stays so.
void Table::MoveBots() {
  if (!wantedBots) return;
  std::vector<Visitor*> bots;
  int people = 0;
  for (Visitor& visitor : roster.All()) {
    if (visitor.user.isBot && visitor.IsSeated()) bots.push_back(&visitor);
    if (!visitor.user.isBot && (visitor.present || visitor.IsSeated())) ++people;
  }
  const int seats = room.rules.seats;
  const int wanted = *wantedBots == seats ? seats : std::clamp(seats - people, 0, *wantedBots);
  if (std::ssize(bots) < wanted) AddBot();
  if (std::ssize(bots) > wanted && !bots.back()->dealtIn) Leave(*bots.back());
}

// A bot starts or resumes its game for whoever has come to watch.
void Table::PlayBotOwner() {
  if (!room.owner->isBot || room.seated < 2) return;
  if (room.state == RoomState::kWaiting) StartGame();
  if (room.state == RoomState::kPaused) {
    SetPaused(false);
    for (const Visitor& visitor : roster.All()) visitor.Toast("房主已恢复牌局");
  }
}

}  // namespace practice
