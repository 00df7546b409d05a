#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "practice_server/core/clock.h"
#include "practice_server/core/users.h"
#include "practice_server/table/pushes.h"

namespace practice {

constexpr int kNoSeat = -1;

// One user's dealings with one table. It outlasts their stay.
struct Visitor {
  struct Application {
    std::string requestId;
    int seat = kNoSeat;  // None for a top-up.
  };

  Visitor(User& user, Clock& clock)
      : user(user), seatTimer(clock), offlineTimer(clock), applicationTimer(clock) {}

  bool IsSeated() const { return seat != kNoSeat; }
  // The dealer checks or folds for them.
  bool IsAbsent() const { return trustee || keepsSeat || standsAfterHand; }
  // Does nothing unless their table screen is up.
  void Send(const TablePush& push) const {
    if (watching) user.Push(push.route, push.values);
  }
  void Toast(const std::string& message) const {
    Send({"<GameMessageNotify>", {{"message", message}}});
  }

  User& user;
  bool present = false;       // Has entered and not left, even if the link is down.
  bool watching = false;      // Has asked for the table's state on the current link.
  bool hasSeenTable = false;  // Their screen may still show an earlier state.
  bool forbidSit = false;
  bool forbidEntry = false;

  int seat = kNoSeat;
  bool dealtIn = false;
  bool trustee = false;
  bool keepsSeat = false;
  bool standsAfterHand = false;
  int missedTurns = 0;

  Chips chips = 0;          // Kept while they stand and watch; cashed out when they leave.
  Chips arrivingChips = 0;  // Bought during a hand, for the next.
  Chips boughtIn = 0;
  Chips sideBetStakes = 0;
  Chips sideBetResult = 0;
  std::optional<Application> application;  // A buy-in that waits for the owner.

  Timer seatTimer;  // Ends a kept seat, or one without chips.
  Timer offlineTimer;
  Timer applicationTimer;
};

// Everyone who has been at a table. References to them stay good.
class Roster {
 public:
  explicit Roster(Clock& clock) : clock(clock) {}

  // Adds the user if they are new.
  Visitor& Of(User& user);
  Visitor* Find(std::string_view userId);
  Visitor* At(int seat);
  // In seat order.
  std::vector<Visitor*> Seated();
  std::deque<Visitor>& All() { return visitors; }
  bool IsWatched() const;

  void Broadcast(const TablePush& push, const Visitor* except = nullptr) const;

 private:
  Clock& clock;
  std::deque<Visitor> visitors;
};

Json SeatEntry(const Visitor& visitor);
// Fills that one seat anew. It takes the dealer's button off the seat.
TablePush SeatUpdate(const Visitor& visitor);

}  // namespace practice
