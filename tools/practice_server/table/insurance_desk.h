#pragma once

#include <functional>
#include <optional>

#include "practice_server/core/request.h"
#include "practice_server/poker/insurance.h"
#include "practice_server/table/roster.h"

namespace practice {

// What a player's turn or insurance decision lasts beyond its countdown: the client's countdown
// starts a little after the dealer's and runs a little slow.
inline constexpr Duration kCountdownGrace = 1s;

// Sells insurance on one hand's all-in, and tells the table how it went.
class InsuranceDesk {
 public:
  InsuranceDesk(Clock& clock, Roster& roster, poker::Hand& hand)
      : roster(roster), hand(hand), timer(clock) {}

  // Makes the offer, if there is one to make, and calls `done` when the next card may be dealt.
  void Open(std::function<void()> done);
  void ShowTo(const Visitor& visitor) const;
  // After a board card, and after the winners. Both say whether there was anything to tell.
  bool AnnounceOutcome() const;
  bool AnnouncePremiums() const;

  void Describe(Request& request) const;
  void Quote(Request& request) const;
  void Mirror(Request& request);
  void Buy(Request& request);
  void Decline(Request& request);
  void AddTime(Request& request);

 private:
  void RequireBuyer(const Request& request) const;
  Json OfferValues() const;
  Duration TimeLeft() const;
  void ShowChoice(Json choice);
  void LetBotDecide();
  void Sell(const poker::InsuranceRecord& policy);
  void GiveUp(const Visitor* alreadyClosed);
  void Close(Duration pause);

  Roster& roster;
  poker::Hand& hand;
  Timer timer;
  std::function<void()> dealOn;
  poker::InsuranceOffer offer;
  Visitor* buyer = nullptr;  // Set while somebody is deciding.
  std::optional<TablePush> lastChoice;
  int timePrice = kExtraTimePrice;
};

}  // namespace practice
