#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "practice_server/core/world.h"
#include "practice_server/table/buy_in_requests.h"
#include "practice_server/table/live_hand.h"
#include "practice_server/table/roster.h"

namespace practice {

// One hand fixed in advance. It is not dealt until every seat in `holes` can play.
struct RiggedHand {
  std::optional<int> button;
  std::map<int, std::string> holes;  // By seat: "As Kd".
  std::string board;
  poker::MoveScript moves;  // The bots', by seat. When they run out a bot decides for itself.
};

// The live side of a room: who is there, who sits where with what, and hand after hand. While
// nobody watches, no hand starts and no bot comes or goes.
class Table {
 public:
  Table(World& world, Room& room);

  // Exactly these bots from now on, as chips by seat. Only between hands.
  void SetBots(const std::map<int, Chips>& chipsBySeat);
  // Only between hands.
  void SetChips(int seat, Chips chips);
  // Rigged hands are dealt in the order given, before any random one.
  void Rig(RiggedHand rigged) { riggedHands.push_back(std::move(rigged)); }
  Chips ChipsAt(int seat);
  // Null between hands.
  LiveHand* CurrentHand() { return hand.get(); }

  void Enter(Visitor& visitor);
  // Sends the whole state; from then on the visitor gets every push.
  void Watch(Visitor& visitor);
  void Disconnect(Visitor& visitor);
  void Leave(Visitor& visitor);

  // These three answer the request.
  void SitDown(Request& request, Visitor& visitor);
  void TopUp(Request& request, Visitor& visitor);
  void KeepSeat(Request& request, Visitor& visitor);
  void Return(Visitor& visitor);
  void SetTrustee(Visitor& visitor, bool on);
  // Folds their hand. One that can no longer be folded keeps them seated until it is over.
  void StandUp(Visitor& visitor);
  void Unseat(Visitor& visitor, const std::string& reason);
  void AddChips(Visitor& visitor, Chips chips);
  // Gives a seated visitor without chips a while to get some.
  void AwaitChips(Visitor& visitor);
  bool IsBroke(const Visitor& visitor) const;
  void Decide(const BuyInRequest& decided);

  void StartGame();
  void SetPaused(bool paused);
  void AddMinutes(int minutes);
  // Closes the room as soon as no hand is being played.
  void End(std::string message);
  // The room has been closed.
  void Close();

  bool IsFree() const { return room.entertainmentIndex.has_value(); }
  Duration TimeLeft() const;
  std::optional<UnixMs> StartedAt() const { return startedAt; }
  Json ClockValues() const;

  Room& room;
  Roster roster;

 private:
  void SendSnapshot(const Visitor& visitor);
  void RefreshSeat(const Visitor& visitor);
  bool IsSeatOpen(int seat);
  void Seat(Visitor& visitor, int seat);
  void Vacate(Visitor& visitor);
  void RequireBuyIn(const Visitor& visitor, Chips chips) const;
  bool NeedsApproval(const Visitor& visitor) const;
  void Apply(Visitor& visitor, Chips chips, int seat);
  void BuyIn(Visitor& visitor, Chips chips);
  void CashOut(Visitor& visitor);

  void SeatBot(int seat, Chips chips);
  void AddBot();
  Chips BotBuyIn();
  void MoveBots();
  void PlayBotOwner();
  void Tend();

  void StartClock(Duration timeLeft);
  void Wake();
  std::vector<Visitor*> ReadyPlayers();
  void BeginHand();
  void FinishHand();
  void CloseWhenIdle();

  World& world;
  std::unique_ptr<LiveHand> hand;
  std::deque<RiggedHand> riggedHands;
  int buttonSeat = kNoSeat;
  std::optional<int> wantedBots;  // None once the bots are fixed.
  std::optional<UnixMs> startedAt;
  std::optional<std::string> farewell;  // Set once the game is to end.
  Timer gameClock;
  Timer nextHand;
  Timer tending;
};

}  // namespace practice
