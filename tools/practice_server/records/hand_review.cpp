#include "practice_server/poker/insurance.h"
#include "practice_server/records/game_record.h"
#include "practice_server/table/hand_history.h"

namespace practice {
namespace {

using poker::ActionKind;
using poker::CardsText;
using poker::HandPlayer;
using poker::HandRecord;

// The blinds and the moves have codes of their own. Antes have none, and are not listed.
const std::map<ActionKind, std::string> kActionCodes{
    {ActionKind::kSmallBlind, "1"}, {ActionKind::kBigBlind, "2"}, {ActionKind::kStraddle, "3"},
    {ActionKind::kFold, "1"},       {ActionKind::kCall, "2"},     {ActionKind::kCheck, "3"},
    {ActionKind::kAllIn, "4"},      {ActionKind::kBet, "5"},      {ActionKind::kRaise, "5"},
};

// Empty where the board was not dealt.
std::string BoardText(const HandRecord& hand, size_t first, size_t count) {
  if (hand.board.size() < first + count) return {};
  const auto cards = std::span(hand.board).subspan(first, count);
  return CardsText({cards.begin(), cards.end()});
}

Json Seats(const HandRecord& hand, std::string_view viewerId) {
  Json rows = Json::array();
  for (const HandPlayer& player : hand.players) {
    rows.push_back({{"positionID", player.position},
                    {"name", player.name},
                    {"scoreRecord", std::to_string(player.Net())},
                    {"paiType", CardsText(VisibleHole(player, viewerId))}});
  }
  return rows;
}

// The sections are "1" for the blinds, "2" to "5" for the streets and "6" for the showdown.
Json Operations(const HandRecord& hand, std::string_view viewerId) {
  Json rows = Json::array();
  for (const poker::HandAction& action : hand.actions) {
    if (action.kind == ActionKind::kAnte) continue;
    const int section = IsForced(action.kind) ? 1 : 2 + static_cast<int>(action.street);
    rows.push_back({{"type", std::to_string(section)},
                    {"name", hand.PlayerAt(action.seat).name},
                    {"op", kActionCodes.at(action.kind)},
                    {"chouma", std::to_string(action.paid)}});
  }
  for (const HandPlayer& player : hand.players) {
    if (!hand.showdown || player.folded) continue;
    rows.push_back({{"type", "6"},
                    {"name", player.name},
                    {"tanpai", CardsText(VisibleHole(player, viewerId))}});
  }
  return rows;
}

Json InsuranceBlock(const HandRecord& hand, const poker::InsuranceRecord& policy) {
  Json trailing = Json::array();
  for (const int seat : policy.trailingSeats) {
    const HandPlayer& player = hand.PlayerAt(seat);
    trailing.push_back({{"failPlayer", player.name}, {"failPlayerCards", CardsText(player.hole)}});
  }
  const HandPlayer& leader = hand.PlayerAt(policy.seat);
  return {{"type", policy.street == poker::Street::kFlop ? "1" : "2"},
          {"diChi", std::to_string(policy.pot)},
          {"mvpPlayer", leader.name},
          {"mvpCards", CardsText(leader.hole)},
          {"failPlayers", trailing},
          {"outs", CardsText(policy.outs)},
          {"buyOuts", CardsText(policy.boughtOuts)},
          {"odds", poker::OddsText(policy.oddsTenths)},
          {"gold", std::to_string(policy.premium)},
          {"oddsGold", std::to_string(policy.payout)}};
}

std::string OutcomeText(const HandPlayer& player, std::string_view viewerId) {
  if (player.folded) return "弃牌";
  const bool isKnown = player.shown || player.userId == viewerId;
  return isKnown && !player.handName.empty() ? player.handName : "未亮牌";
}

Json Settlement(const HandRecord& hand, std::string_view viewerId) {
  Json rows = Json::array();
  for (const HandPlayer& player : hand.players) {
    rows.push_back({{"playerName", player.name},
                    {"score", std::to_string(player.Net())},
                    {"paiXing", OutcomeText(player, viewerId)}});
  }
  return rows;
}

// One hand street by street, for a player who was dealt in.
class HandReview : public Topic {
 public:
  explicit HandReview(World& world) : Topic(world) { On("g/QDGamePaiReview", &HandReview::Tell); }

 private:
  void Tell(Request& request) {
    const HandRecord* found = world.Get<HandHistory>().hands.Find(request.Int(0));
    const auto own = found ? OwnHandIn(*found, request.Sender()) : std::nullopt;
    Require(own.has_value(), "没有这手牌的记录");
    const HandRecord& hand = *found;
    const std::string& viewerId = own->player->userId;
    Json insurance = Json::array();
    for (const auto& policy : hand.insurance) insurance.push_back(InsuranceBlock(hand, policy));
    request.Reply({{"chouma", BlindsText(hand.stakes)},
                   {"time", ShortDateText(hand.endedAt)},
                   {"score", std::to_string(own->player->Net())},
                   {"currPai", CardsText(own->player->hole)},
                   {"fanPai", BoardText(hand, 0, 3)},
                   {"zhuanPai", BoardText(hand, 3, 1)},
                   {"hePai", BoardText(hand, 4, 1)},
                   {"mang", fmt::format("{}|{}", hand.stakes.smallBlind, hand.stakes.bigBlind)},
                   {"positionInfo", Seats(hand, viewerId)},
                   {"operation", Operations(hand, viewerId)},
                   {"insurance", insurance},
                   {"result", Settlement(hand, viewerId)}});
  }
};

const RegisterTopic<HandReview> registration;

}  // namespace
}  // namespace practice
