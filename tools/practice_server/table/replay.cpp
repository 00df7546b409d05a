#include "practice_server/table/replay.h"

#include <tuple>

namespace practice {
namespace {

using poker::ActionKind;
using poker::HandAction;
using poker::HandPlayer;
using poker::HandRecord;
using poker::Move;
using Phase = poker::Hand::Phase;

Room RoomOf(const HandRecord& record) {
  return {.id = record.roomId,
          .name = record.roomName,
          .rules = {.gameType = static_cast<GameType>(record.stakes.game),
                    .smallBlind = static_cast<int>(record.stakes.smallBlind),
                    .seats = record.seatCount,
                    .insurance = record.stakes.insurance}};
}

poker::Hand DealAgain(const HandRecord& record) {
  poker::HandSetup setup{
      .stakes = record.stakes, .buttonSeat = record.buttonSeat, .rigged = {.board = record.board}};
  for (const HandPlayer& player : record.players) {
    setup.players.push_back({.seat = player.seat, .startStack = player.startStack});
    setup.rigged.holeBySeat[player.seat] = player.hole;
  }
  Random undealtCards(0);
  return poker::Hand(std::move(setup), undealtCards);
}

Json SeatEntryOf(const HandPlayer& player, Chips chips) {
  return pushes::SeatEntry(player.seat, player.userId, player.name, player.avatar, chips);
}

// Plays the hand again under the rules, for the pots and the board of each moment.
class Narrator {
 public:
  Narrator(const HandRecord& record, std::string_view viewerId)
      : record(record), viewer(record.FindUser(viewerId)), hand(DealAgain(record)) {}

  std::vector<TablePush> Tell() && {
    TellSeats();
    TellDeal();
    for (const HandAction& action : record.actions) {
      if (!poker::IsForced(action.kind)) TellAction(action);
    }
    while (hand.CurrentPhase() == Phase::kAwaitingStreet) TellStreet();
    TellEnd();
    return std::move(told);
  }

 private:
  void TellSeats() {
    Json seats = Json::array();
    Chips antes = 0;
    for (const HandPlayer& player : record.players) {
      const Chips ante = std::min(record.stakes.ante, player.startStack);
      seats.push_back(SeatEntryOf(player, player.startStack - ante));
      antes += ante;
    }
    told.push_back(pushes::RoomInfo(RoomOf(record), Duration(record.clockLeft),
                                    pushes::StartPrompt::kNone, false));
    told.push_back(pushes::Snapshot(viewer ? viewer->seat : -1, seats));
    told.push_back(pushes::Button(record.buttonSeat));
    if (antes > 0) told.push_back(pushes::PotPile(antes));
  }

  void TellDeal() {
    for (const HandAction& action : hand.Record().actions) {
      if (action.kind != ActionKind::kAnte) told.push_back(pushes::Action(action));
    }
    const std::vector<int> seats = record.Seats();
    told.push_back(pushes::Deal(viewer ? viewer->hole : poker::Cards(), seats));
    // The pot is repeated to fill the seconds that the deal takes.
    const auto seconds = pushes::DealTime(record.stakes.game, seats.size()) / 1s;
    told.insert(told.end(), seconds, pushes::PotLabel(hand.Record().actions.back().pot));
  }

  void TellAction(const HandAction& action) {
    while (hand.CurrentStreet() < action.street) TellStreet();
    if (action.kind == ActionKind::kFold) {
      hand.Forfeit(action.seat);
    } else {
      std::ignore = hand.Play({action.raises ? Move::kRaise : Move::kCall, action.paid});
    }
    told.push_back(pushes::Action(action));
    betsUncollected = betsUncollected || action.paid > 0;
  }

  void TellCollection() {
    const HandRecord& now = hand.Record();
    if (!std::exchange(betsUncollected, false)) return;
    if (now.TotalPot() != now.actions.back().pot) told.push_back(pushes::PotLabel(now.TotalPot()));
    told.push_back({"<coinFlyTocenter>"});
    if (const auto sidePots = pushes::SidePots(now)) told.push_back(*sidePots);
  }

  void TellCards(const HandRecord& moment, bool turnOver) {
    for (const HandPlayer& player : record.players) {
      if (player.folded || &player == viewer) continue;
      told.push_back(player.shown ? pushes::ShowCards(moment, player, turnOver)
                                  : pushes::Muck(player.seat));
    }
  }

  void TellStreet() {
    TellCollection();
    if (hand.IsRunout() && !std::exchange(cardsFaceUp, true)) TellCards(hand.Record(), true);
    const poker::Street before = hand.CurrentStreet();
    hand.DealStreet();
    told.push_back(pushes::Board(record.board, hand.CurrentStreet()));
    for (const poker::InsuranceRecord& policy : record.insurance) {
      if (policy.street != before || !policy.hit) continue;
      told.push_back(pushes::InsurancePaid(record, policy));
    }
  }

  void TellEnd() {
    TellCollection();
    if (record.showdown) TellCards(record, !cardsFaceUp);
    if (viewer && !viewer->handName.empty()) {
      told.push_back({"<HandsCaresBiggest>", {{"type", viewer->handName}}});
    }
    told.push_back(pushes::Winners(record));
    for (const HandPlayer& player : record.players) {
      if (player.folded) continue;
      told.push_back({"<VMDesktopPlayerInfoToOthers>", SeatEntryOf(player, player.Stack())});
    }
    told.push_back(pushes::Button(record.buttonSeat));
  }

  const HandRecord& record;
  const HandPlayer* viewer;
  poker::Hand hand;
  bool betsUncollected = true;
  bool cardsFaceUp = false;
  std::vector<TablePush> told;
};

}  // namespace

std::vector<TablePush> ReplayOf(const HandRecord& hand, std::string_view viewerId) {
  return Narrator(hand, viewerId).Tell();
}

}  // namespace practice
