#pragma once

#include <functional>
#include <map>
#include <optional>

#include "practice_server/core/world.h"
#include "practice_server/poker/bot.h"
#include "practice_server/table/insurance_desk.h"
#include "practice_server/table/roster.h"

namespace practice {

// Plays one hand out on the clock, pausing for the client's animations. It keeps the chips of the
// visitors who are dealt in up to date.
class LiveHand {
 public:
  // `finished` may destroy the hand.
  // `clockLeft` is the game's time left as the hand begins, kept in its record.
  LiveHand(World& world, const Room& room, Roster& roster, poker::HandSetup setup,
           poker::MoveScript script, Duration clockLeft, std::function<void()> finished);

  const poker::Hand& Rules() const { return hand; }
  InsuranceDesk& Insurance() { return insurance; }
  // Whether the table is waiting for this seat's move, its turn having been announced.
  bool Awaits(int seat) const { return awaitingMove && hand.TurnSeat() == seat; }
  bool HoldsCards(const Visitor& visitor) const;

  // Brings a screen that has only had a snapshot up to this moment.
  void ShowTo(const Visitor& visitor);
  // Restores what a snapshot takes off a screen that was following the hand.
  void ShowMarksTo(const Visitor& visitor);

  bool CanForfeit(const Visitor& visitor) const;
  void Forfeit(Visitor& visitor);
  // The visitor has just become absent.
  void PlayFor(const Visitor& visitor);
  // Gives back what was bet, unless the hand is already settled.
  void Void();

  void Play(Request& request, Visitor& visitor, poker::Move move);
  void ChoosePreAction(Request& request, const Visitor& visitor);
  void AddTime(Request& request, Visitor& visitor);
  void RevealBoard(Request& request, Visitor& visitor);

 private:
  struct PreAction {
    // The values are those on the wire.
    enum Kind { kNone = -1, kCheckOrFold, kCheck, kCall, kAllIn };

    Kind kind = kNone;
    Chips toCall = 0;  // As the player saw it.
  };

  void After(Duration pause, void (LiveHand::*step)());
  void SyncChips();

  void PostAntes();
  void PostBlinds();
  void DealHoleCards();
  void Proceed();
  void CollectBets();
  void TurnCardsUp();
  void DealStreet();
  void NameHands();
  void Showdown();
  void PayWinners();
  void Finish();

  void BeginTurn();
  void ShowTurnTo(const Visitor& visitor);
  void ShowOwnHandTo(const Visitor& visitor) const;
  PreAction& PreActionOf(int seat);
  std::optional<poker::Move> AutomaticMove(const Visitor& visitor);
  poker::Move CheckOrFold() const;
  bool OnlyDelaysANewcomer() const;
  Duration BotThinkingTime() const;
  Duration TurnTimeLeft() const;
  void MoveBot();
  void TimeOut();
  void PlayOrGiveUp(poker::Move move);
  void AnnounceAction();

  World& world;
  const Room& room;
  Roster& roster;
  poker::Hand hand;
  poker::MoveScript script;
  std::function<void()> finished;
  InsuranceDesk insurance;
  Timer timer;
  UnixMs startedAt;
  Duration clockLeft;

  bool cardsDealt = false;
  bool awaitingMove = false;
  bool betsUncollected = true;
  bool cardsFaceUp = false;
  bool boardOnSale = false;
  bool boardRevealed = false;
  UnixMs turnEndsAt = 0;
  Chips collectedPot = 0;
  std::optional<TablePush> sidePots;
  std::optional<poker::Street> insuredStreet;
  std::map<int, PreAction> preActions;
  std::map<int, Chips> offeredCalls;  // What each seat's auto-call button last showed.
  std::map<int, int> timePrices;
};

TablePush TrusteeMark(const Visitor& visitor);

}  // namespace practice
