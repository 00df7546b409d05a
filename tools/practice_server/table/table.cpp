// A table's clock and its succession of hands; table_seats.cpp and table_bots.cpp have the rest.
#include "practice_server/table/table.h"

#include "practice_server/records/game_record.h"
#include "practice_server/table/hand_history.h"
#include "practice_server/table/tables.h"

namespace practice {
namespace {

constexpr Duration kBetweenHands = 1500ms;
constexpr Duration kTendingInterval = 4s;
constexpr int kBotsForAnEmptyRoom = 3;

}  // namespace

Table::Table(World& world, Room& room)
    : room(room),
      roster(world.clock),
      world(world),
      wantedBots(room.seated > 0 ? room.seated
                                 : std::min(kBotsForAnEmptyRoom, room.rules.seats - 1)),
      gameClock(world.clock),
      nextHand(world.clock),
      tending(world.clock) {
  for (int missing = room.seated; missing > 0; --missing) AddBot();
  if (room.state != RoomState::kWaiting) {
    startedAt = world.clock.Now();
    StartClock(room.rules.minutes * 1min);
  }
}

void Table::SetChips(int seat, Chips chips) {
  Visitor* visitor = roster.At(seat);
  if (!visitor || visitor->dealtIn) throw std::logic_error("the seat is empty or in a hand");
  visitor->chips = 0;
  AddChips(*visitor, chips);
}

Chips Table::ChipsAt(int seat) {
  const Visitor* visitor = roster.At(seat);
  return visitor ? visitor->chips : 0;
}

Duration Table::TimeLeft() const {
  return startedAt ? gameClock.Remaining() : Duration(room.rules.minutes * 1min);
}

Json Table::ClockValues() const {
  return {{"time", SecondsText(TimeLeft())},
          {"roomState", Flag(startedAt.has_value())},
          {"delayTime", SecondsText(kExtraTime)}};
}

void Table::StartClock(Duration timeLeft) {
  gameClock.Start(timeLeft, [this] {
    if (!IsFree()) return End("牌局时间已到");
    StartClock(room.rules.minutes * 1min);
    roster.Broadcast({"<setStartGameToAll>", ClockValues()});
  });
}

void Table::StartGame() {
  room.state = RoomState::kRunning;
  startedAt = world.clock.Now();
  StartClock(room.rules.minutes * 1min);
  roster.Broadcast({"<clickStartGame>"});
  roster.Broadcast({"<setStartGameToAll>", ClockValues()});
  Wake();
}

void Table::SetPaused(bool paused) {
  room.state = paused ? RoomState::kPaused : RoomState::kRunning;
  Wake();
}

void Table::AddMinutes(int minutes) {
  room.rules.minutes += minutes;
  gameClock.Extend(minutes * 1min);
}

void Table::End(std::string message) {
  farewell = std::move(message);
  CloseWhenIdle();
}

void Table::CloseWhenIdle() {
  if (hand) return;
  // From the clock, because closing destroys the table.
  nextHand.Start(0ms, [this] { world.rooms.Close(room.id); });
}

void Table::Close() {
  if (hand) hand->Void();
  hand.reset();
  Json values = {{"message", farewell.value_or("牌局已结束")}};
  const auto played = world.Get<HandHistory>().hands.OfRoom(room.id);
  for (Visitor& visitor : roster.All()) {
    const auto tookPart = [&](const auto* record) { return record->FindUser(visitor.user.id); };
    // With "Roomid" the hall opens the game's record, which only its players have.
    values.erase("Roomid");
    if (std::ranges::any_of(played, tookPart)) values["Roomid"] = room.id;
    visitor.Send({"<RoomTimeOver>", values});
    visitor.watching = false;
  }
  for (Visitor& visitor : roster.All()) {
    visitor.dealtIn = false;
    Leave(visitor);
  }
}

void Table::Watch(Visitor& visitor) {
  using pushes::StartPrompt;
  visitor.watching = true;
  visitor.offlineTimer.Stop();
  // After a lost link the screen still shows the cards and chips of before.
  if (std::exchange(visitor.hasSeenTable, true)) {
    visitor.Send({"<cancelInsurance>"});
    visitor.Send({"<smallRoundEnd>", {{"tip", "已重新连接"}}});
  }
  const StartPrompt beforeStart =
      &visitor.user == room.owner ? StartPrompt::kButton : StartPrompt::kTip;
  visitor.Send(pushes::RoomInfo(room, TimeLeft(), startedAt ? StartPrompt::kNone : beforeStart,
                                visitor.chips == 0 && !visitor.IsSeated()));
  SendSnapshot(visitor);
  if (startedAt) visitor.Send({"<setStartGameToAll>", ClockValues()});
  if (hand) hand->ShowTo(visitor);
  if (room.state == RoomState::kPaused) visitor.Toast("牌局已暂停");
  if (IsBroke(visitor)) AwaitChips(visitor);
  Wake();
}

void Table::Wake() {
  if (!roster.IsWatched() || farewell) return;
  if (!tending.IsRunning()) tending.Start(kTendingInterval, [this] { Tend(); });
  if (!hand && !nextHand.IsRunning()) nextHand.Start(kBetweenHands, [this] { BeginHand(); });
}

void Table::Tend() {
  if (!roster.IsWatched()) return;
  MoveBots();
  PlayBotOwner();
  Wake();
}

std::vector<Visitor*> Table::ReadyPlayers() {
  std::vector<Visitor*> ready = roster.Seated();
  std::erase_if(ready, [](const Visitor* visitor) {
    return visitor->chips == 0 || visitor->keepsSeat || !(visitor->watching || visitor->user.isBot);
  });
  return ready;
}

void Table::BeginHand() {
  const std::vector<Visitor*> players = ReadyPlayers();
  if (room.state != RoomState::kRunning || players.size() < 2 || !roster.IsWatched()) return;
  RiggedHand rigged = riggedHands.empty() ? RiggedHand() : riggedHands.front();
  poker::HandSetup setup{.stakes = StakesOf(room.rules),
                         .rigged = {.board = poker::ParseCards(rigged.board)}};
  for (const auto& [seat, cards] : rigged.holes) {
    if (std::ranges::count(players, seat, &Visitor::seat) == 0) return;
    setup.rigged.holeBySeat[seat] = poker::ParseCards(cards);
  }
  if (!riggedHands.empty()) riggedHands.pop_front();

  const auto next = std::ranges::upper_bound(players, buttonSeat, {}, &Visitor::seat);
  buttonSeat = rigged.button.value_or((next == players.end() ? players.front() : *next)->seat);
  setup.buttonSeat = buttonSeat;
  for (Visitor* player : players) {
    world.Get<Tables>().aboutToDeal(*this, *player);
    setup.players.push_back({.userId = player->user.id,
                             .name = player->user.name,
                             .avatar = player->user.head,
                             .seat = player->seat,
                             .startStack = player->chips});
  }
  hand = std::make_unique<LiveHand>(world, room, roster, std::move(setup), std::move(rigged.moves),
                                    TimeLeft(), [this] { FinishHand(); });
}

void Table::FinishHand() {
  const poker::HandRecord record = hand->Rules().Record();
  hand.reset();
  roster.Broadcast({"<smallRoundEnd>"});
  world.Get<Tables>().handOver(*this, record);

  std::vector<Visitor*> players;
  for (Visitor& visitor : roster.All()) {
    if (std::exchange(visitor.dealtIn, false)) players.push_back(&visitor);
    visitor.chips += std::exchange(visitor.arrivingChips, 0);
    if (visitor.standsAfterHand) Vacate(visitor);
    if (!visitor.present) CashOut(visitor);
    if (visitor.user.isBot && IsBroke(visitor)) BuyIn(visitor, BotBuyIn());
  }
  if (farewell) return CloseWhenIdle();
  MoveBots();
  for (const Visitor& visitor : roster.All()) SendSnapshot(visitor);
  for (Visitor* player : players) {
    if (IsBroke(*player)) AwaitChips(*player);
  }
  Wake();
}

}  // namespace practice
