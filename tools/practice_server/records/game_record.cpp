#include "practice_server/records/game_record.h"

#include "practice_server/core/text.h"

namespace practice {

std::vector<poker::HandAction> OwnHand::Moves() const {
  std::vector<poker::HandAction> moves;
  for (const poker::HandAction& action : record->actions) {
    if (action.seat == player->seat && !IsForced(action.kind)) moves.push_back(action);
  }
  return moves;
}

poker::Cards OwnHand::SeenBoard() const {
  if (!player->folded) return record->board;
  constexpr std::array<size_t, 4> kCardsByStreet{0, 3, 4, 5};
  const std::vector<poker::HandAction> moves = Moves();
  const size_t seen = moves.empty() ? 0 : kCardsByStreet[static_cast<size_t>(moves.back().street)];
  poker::Cards board = record->board;
  board.resize(std::min(seen, board.size()));
  return board;
}

std::optional<OwnHand> OwnHandIn(const poker::HandRecord& record, const User& user) {
  const poker::HandPlayer* player = record.FindUser(user.id);
  if (!player) return {};
  return OwnHand{&record, player};
}

std::vector<OwnHand> GameRecord::HandsOf(const User& user) const {
  std::vector<OwnHand> own;
  for (const poker::HandRecord* record : hands) {
    if (const auto hand = OwnHandIn(*record, user)) own.push_back(*hand);
  }
  return own;
}

std::vector<Standing> GameRecord::Standings() const {
  std::vector<Standing> standings;
  for (const poker::HandRecord* record : hands) {
    for (const poker::HandPlayer& player : record->players) {
      auto standing = std::ranges::find(standings, player.userId, &Standing::userId);
      if (standing == standings.end()) {
        standing = standings.insert(standing, {player.name, player.avatar, player.userId});
      }
      // Chips beyond what the last hand left were bought in between.
      standing->bought = std::max(standing->bought, player.startStack - standing->score);
      standing->score += player.Net();
      standing->insurance += player.insurance;
      ++standing->hands;
    }
  }
  std::ranges::stable_sort(standings, std::greater(), &Standing::score);
  return standings;
}

Standing GameRecord::StandingOf(const User& user) const {
  const std::vector<Standing> standings = Standings();
  const auto found = std::ranges::find(standings, user.id, &Standing::userId);
  return found == standings.end() ? Standing() : *found;
}

Json GameRecord::LogRow(const User& viewer) const {
  return {{"id", room.id},
          {"url", room.owner->head},
          {"deskName", room.name},
          {"chouma", BlindsText(StakesOf(room.rules))},
          {"time", room.GameInfo().at("time")},
          {"date", DateText(EndedAt())},
          {"score", std::to_string(StandingOf(viewer).score)},
          {"cldId", room.clubId.empty() ? "0" : room.clubId},
          {"deskType", std::to_string(static_cast<int>(room.rules.gameType))},
          {"insurance", Flag(room.rules.insurance)}};
}

std::string BlindsText(const poker::Stakes& stakes) {
  const std::string blinds = fmt::format("{}/{}", stakes.smallBlind, stakes.bigBlind);
  return stakes.ante > 0 ? fmt::format("{}({})", blinds, stakes.ante) : blinds;
}

poker::Stakes StakesOf(const RoomRules& rules) {
  return {.game = static_cast<poker::Game>(rules.gameType),
          .smallBlind = rules.smallBlind,
          .bigBlind = rules.BigBlind(),
          .ante = rules.ante,
          .straddle = rules.straddle,
          .insurance = rules.insurance,
          .autoMuck = rules.autoMuck};
}

}  // namespace practice
