#include "practice_server/table/pushes.h"

#include "practice_server/core/text.h"
#include "practice_server/poker/pots.h"
#include "practice_server/poker/ranking.h"

namespace practice::pushes {
namespace {

using poker::ActionKind;
using std::to_string;

const char* ActionCode(ActionKind kind) {
  switch (kind) {
    case ActionKind::kFold:
      return "0";
    case ActionKind::kBet:
    case ActionKind::kRaise:
      return "1";
    case ActionKind::kCall:
      return "2";
    case ActionKind::kCheck:
      return "3";
    case ActionKind::kAllIn:
      return "4";
    case ActionKind::kAnte:
      return "5";
    default:
      return "6";
  }
}

}  // namespace

TablePush RoomInfo(const Room& room, Duration timeLeft, StartPrompt prompt, bool needsBuyIn) {
  const RoomRules& rules = room.rules;
  return {"<vmRinfoNotify>",
          {{"xiaomang", to_string(rules.smallBlind)},
           {"damang", to_string(rules.BigBlind())},
           {"MinCoin", to_string(rules.minBuyIn)},
           {"MaxCoin", to_string(rules.maxBuyIn)},
           {"serviceMoney", "0"},
           {"needShowJiFenPai", Flag(needsBuyIn)},
           {"gameType", to_string(static_cast<int>(rules.gameType))},
           {"delayMoney", to_string(kExtraTimePrice)},
           {"roomPlaycount", to_string(rules.seats)},
           {"playMode", Flag(room.entertainmentIndex.has_value())},
           {"roomName", room.name},
           {"clubName", room.clubName},
           {"roomId", room.id},
           {"isInsurance", Flag(rules.insurance)},
           {"time", SecondsText(timeLeft)},
           {"roomState", Flag(room.state != RoomState::kWaiting)},
           {"showBtnOrTips", to_string(static_cast<int>(prompt))}}};
}

Json SeatEntry(int seat, const std::string& userId, const std::string& name,
               const std::string& head, Chips chips) {
  return {{"netID", to_string(seat)},
          {"id", userId},
          {"playName", name},
          {"headURL", head},
          {"playCoin", to_string(chips)}};
}

TablePush Snapshot(int ownSeat, Json seatEntries) {
  return {"<VMDesktopPlayerInfo>",
          {{"MyOwnnetID", to_string(ownSeat)}, {"playinfoList", std::move(seatEntries)}}};
}

TablePush Button(int seat) { return {"<VMDesktopBankerInfo>", {{"netID", to_string(seat)}}}; }

TablePush Deal(const poker::Cards& ownCards, const std::vector<int>& seats) {
  std::vector<std::string> numbers;
  numbers.reserve(seats.size());
  for (int seat : seats) numbers.push_back(to_string(seat));
  return {"<VMStartGameNotify>", {{"cards", poker::CardsText(ownCards)}, {"netID", Join(numbers)}}};
}

TablePush Action(const poker::HandAction& action, bool endsBetting) {
  const Chips shownBet = action.kind == ActionKind::kAnte ? action.paid : action.streetBet;
  return {"<VMSomeOneXiaZhu>",
          {{"netID", to_string(action.seat)},
           {"leftMoney", to_string(action.stack)},
           {"zhuma", to_string(shownBet)},
           {"opratorMode", ActionCode(action.kind)},
           {"isQiPaiAndShowPai", "0"},
           {"dizhu", "底池:" + to_string(action.pot)},
           {"isGameOver", Flag(endsBetting)},
           {"zhuatou", Flag(action.kind == ActionKind::kStraddle)}}};
}

TablePush PotLabel(Chips pot) { return {"<VMPot>", {{"potCoin", to_string(pot)}}}; }

TablePush PotPile(Chips pot) { return {"<qianZhu>", {{"money", to_string(pot)}}}; }

std::optional<TablePush> SidePots(const poker::HandRecord& hand) {
  Json amounts = Json::array();
  for (const poker::Pot& pot : poker::BuildPots(hand.players)) {
    amounts.push_back(to_string(pot.amount));
  }
  if (amounts.size() < 2) return std::nullopt;
  return TablePush{"<VMSidePot>", {{"potCoin", amounts}}};
}

TablePush Board(const poker::Cards& board, poker::Street street) {
  const int number = static_cast<int>(street);
  const auto end = board.begin() + 2 + number;
  const poker::Cards cards(street == poker::Street::kFlop ? board.begin() : end - 1, end);
  return {"<VMCardInfo>", {{"type", to_string(number)}, {"cards", poker::CardsText(cards)}}};
}

TablePush ShowCards(const poker::HandRecord& hand, const poker::HandPlayer& player, bool turnOver) {
  TablePush push{"<ShowPai>",
                 {{"netID", to_string(player.seat)},
                  {"cards", poker::CardsText(player.hole)},
                  {"showAnimation", Flag(turnOver)}}};
  if (!hand.board.empty()) {
    const poker::MadeHand made = poker::BestHand(hand.stakes.game, player.hole, hand.board);
    push.values["cardsType"] = poker::CategoryName(made.category);
    push.values["showCard"] = poker::CardsText(made.cards);
  }
  return push;
}

TablePush Muck(int seat) { return {"<maipai>", {{"netid", to_string(seat)}}}; }

TablePush Winners(const poker::HandRecord& hand) {
  Json winners = Json::array();
  for (const poker::HandPlayer& player : hand.players) {
    if (player.won == 0) continue;
    winners.push_back({{"netID", to_string(player.seat)}, {"winCoin", to_string(player.won)}});
  }
  return {"<VMWinner>", {{"winnerList", winners}}};
}

TablePush InsurancePaid(const poker::HandRecord& hand, const poker::InsuranceRecord& policy) {
  const poker::HandPlayer& player = hand.PlayerAt(policy.seat);
  return {"<InsuranceTip>",
          {{"type", "0"},
           {"url", player.avatar},
           {"name", player.name},
           {"odds", to_string(policy.payout)}}};
}

Duration DealTime(poker::Game game, size_t occupiedSeats) {
  // The client spends 0.1 s on a card and rounds each wait up to a frame.
  const Duration pass = static_cast<int>(occupiedSeats) * 120ms + 170ms;
  return static_cast<int>(poker::HoleCardCount(game)) * pass + 400ms;
}

}  // namespace practice::pushes
