#include "hall/create/room_rules.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"

namespace quorvel {
namespace {

std::string Bool01(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string_view CreateGameRequest::Route() const {
  if (rules.gameType == PokerGame::Omaha) return "a/QDCreateErMaHaGame";
  return rules.gameType == PokerGame::ShortDeck ? "a/QDCreateShortGame" : "a/QDCreateGame";
}

std::vector<std::string> CreateGameRequest::ToArguments() const {
  return {rules.clubId,
          rules.roomName,
          BlindsText(rules.smallBlind, '|'),
          std::to_string(diamond),
          std::to_string(costDiamond),
          std::to_string(rules.roomMinutes),
          Bool01(rules.insurance),
          Bool01(rules.authorize),
          Bool01(rules.straddle),
          Bool01(rules.abandon),
          Bool01(rules.GPS),
          Bool01(rules.IP),
          std::to_string(rules.noteBefore),
          std::to_string(rules.positionCount),
          std::to_string(rules.dairuMin),
          std::to_string(rules.dairuMax),
          std::to_string(rules.thinkTime)};
}

std::string BlindsText(int smallBlind, char separator) {
  return fmt::format("{}{}{}", smallBlind, separator, int64_t{smallBlind} * 2);
}

int64_t BuyInChips(PokerGame game, int smallBlind, int multiple) {
  return int64_t{smallBlind} * multiple * (game == PokerGame::ShortDeck ? 100 : 200);
}

std::string_view BuyInUnitText(PokerGame game) {
  return game == PokerGame::ShortDeck ? "1倍 = 100前注" : "1倍 = 100BB";
}

std::optional<int> TablePrice(const std::vector<std::string>& halfHourPrices, int level,
                              int minutes) {
  if (halfHourPrices.empty()) return std::nullopt;
  const std::string& price =
      halfHourPrices[level >= 0 && level < std::ssize(halfHourPrices) ? level : 0];
  return ToInt(ParseInt(price).value_or(0) * (minutes / 30.0));
}

}  // namespace quorvel
