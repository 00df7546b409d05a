#include "practice_server/table/hand_history.h"
#include "practice_server/table/tables.h"

namespace practice {
namespace {

using poker::ActionKind;
using poker::HandAction;
using poker::HandPlayer;
using poker::HandRecord;
using poker::Street;
using std::to_string;

const char* ReviewCode(ActionKind kind) {
  switch (kind) {
    case ActionKind::kFold:
      return "0";
    case ActionKind::kRaise:
      return "1";
    case ActionKind::kCall:
      return "2";
    case ActionKind::kAllIn:
      return "4";
    case ActionKind::kBet:
      return "10";
    default:
      return "3";
  }
}

Json ReviewActions(const HandRecord& hand, const HandPlayer& player) {
  Json actions = Json::array();
  int lastStreet = 0;
  for (const HandAction& action : hand.actions) {
    if (action.seat != player.seat || poker::IsForced(action.kind)) continue;
    lastStreet = static_cast<int>(action.street) + 1;
    const bool pays = action.paid > 0;
    actions.push_back({{"opType", to_string(lastStreet)},
                       {"type", ReviewCode(action.kind)},
                       {"score", pays ? to_string(action.streetBet) : ""}});
  }
  // A row draws a street's cards only after an entry for the street before, so a player who
  // reached the showdown without acting gets blank ones.
  while (hand.showdown && !player.folded && lastStreet < 3) {
    actions.push_back({{"opType", to_string(++lastStreet)}, {"score", ""}});
  }
  return actions;
}

Chips PremiumOf(const HandRecord& hand, int seat, Street street) {
  for (const poker::InsuranceRecord& policy : hand.insurance) {
    if (policy.seat == seat && policy.street == street) return policy.premium;
  }
  return 0;
}

Json ReviewRow(const HandRecord& hand, const HandPlayer& player, const User& viewer) {
  return {{"type", player.position == "SB"   ? "0"
                   : player.position == "BB" ? "1"
                                             : "2"},
          {"card", poker::CardsText(poker::VisibleHole(player, viewer.id))},
          {"headUrl", player.avatar},
          {"name", player.name},
          {"score", to_string(player.Net())},
          {"cardType", player.shown || player.userId == viewer.id ? player.handName : ""},
          // The client crosses these two over.
          {"baoxian2", to_string(PremiumOf(hand, player.seat, Street::kFlop))},
          {"baoxian", to_string(PremiumOf(hand, player.seat, Street::kTurn))},
          {"ops", ReviewActions(hand, player)}};
}

// The sums over a room's hands.
struct Totals {
  explicit Totals(const std::vector<const HandRecord*>& hands) {
    for (const HandRecord* hand : hands) {
      pots += hand->TotalPot();
      time += Duration(hand->endedAt - hand->startedAt);
      for (const poker::InsuranceRecord& policy : hand->insurance) premiums += policy.premium;
      for (const HandPlayer& player : hand->players) {
        netByUser[player.userId] += player.Net();
        insuranceResult += player.insurance;
      }
    }
  }

  Chips pots = 0;
  Duration time{};
  Chips premiums = 0;
  Chips insuranceResult = 0;
  std::map<std::string, Chips> netByUser;
};

// What a table shows of its own past: the review of its hands and the running score.
class TableReports : public TableTopic {
 public:
  explicit TableReports(World& world) : TableTopic(world), history(world.Get<HandHistory>()) {
    OnTable("g/roundReview", std::bind_front(&TableReports::Review, this));
    OnTable("g/getNowRecord", std::bind_front(&TableReports::Score, this));
  }

 private:
  // One hand a page, the newest first.
  void Review(Request& request, TablePlace place) const {
    const User& viewer = place.visitor.user;
    std::vector<const HandRecord*> hands = history.hands.OfRoom(place.table.room.id);
    if (request.Switch(1)) {
      std::erase_if(hands, [&](const HandRecord* hand) { return !hand->FindUser(viewer.id); });
    }
    Require(!hands.empty(), "暂无牌谱");
    const size_t page = std::min<size_t>(request.Int(0, 1), hands.size());
    const HandRecord& hand = *hands[hands.size() - page];

    poker::Cards board = hand.board;
    board.resize(5, poker::kHiddenCard);
    Json rows = Json::array();
    for (const HandPlayer& player : hand.players) rows.push_back(ReviewRow(hand, player, viewer));
    request.Reply({{"maxPage", to_string(hands.size())},
                   {"totalBaoXian", to_string(Totals({&hand}).insuranceResult)},
                   {"commonCard", poker::CardsText(board)},
                   {"playerList", rows}});
  }

  void Score(Request& request, TablePlace place) const {
    const auto hands = history.hands.OfRoom(place.table.room.id);
    Totals totals(hands);
    const auto scoreOf = [&](const Visitor* visitor) {
      return totals.netByUser[visitor->user.id] + visitor->sideBetResult;
    };
    std::vector<const Visitor*> visitors;
    for (const Visitor& visitor : place.table.roster.All()) visitors.push_back(&visitor);
    std::ranges::stable_sort(visitors, std::greater(), scoreOf);

    Json reply;
    for (const char* list : {"playerList", "leaveList", "viewerList", "seenList"}) {
      reply[list] = Json::array();
    }
    Chips boughtIn = 0, buyers = 0, sideBetStakes = 0, sideBetResult = 0;
    for (const Visitor* visitor : visitors) {
      const User& user = visitor->user;
      if (visitor->boughtIn > 0) {
        reply[visitor->IsSeated() ? "playerList" : "leaveList"].push_back(
            {{"playerName", user.name},
             {"mairu", to_string(visitor->boughtIn)},
             {"score", to_string(scoreOf(visitor))}});
        boughtIn += visitor->boughtIn;
        ++buyers;
      }
      if (!visitor->IsSeated() && !user.isBot) {
        reply[visitor->present ? "viewerList" : "seenList"].push_back(
            {{"headUrl", user.head}, {"name", user.name}});
      }
      sideBetStakes += visitor->sideBetStakes;
      sideBetResult += visitor->sideBetResult;
    }
    const Chips handCount = std::max<Chips>(std::ssize(hands), 1);
    reply.update({{"zongshoushu", to_string(hands.size())},
                  {"meishouhaoshi", SecondsText(totals.time / handCount) + "s"},
                  {"pingjundichi", to_string(totals.pots / handCount)},
                  {"pingjunmairu", to_string(boughtIn / std::max<Chips>(buyers, 1))},
                  {"pangguanCount", to_string(reply["viewerList"].size())},
                  {"baoxianBuy", to_string(totals.premiums)},
                  {"baoxianScore", to_string(totals.insuranceResult)},
                  {"caishoupaiBuy", to_string(sideBetStakes)},
                  {"caishoupaiScore", to_string(sideBetResult)}});
    request.Reply(reply);
  }

  const HandHistory& history;
};

const RegisterTopic<TableReports> registration;

}  // namespace
}  // namespace practice
