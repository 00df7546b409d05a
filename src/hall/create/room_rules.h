#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class PokerGame { Holdem, Omaha, ShortDeck };

// The rules of one table, and the values that its owner chooses from.
struct RoomRules {
  static constexpr std::array kRoomMinutes = {30, 60, 120, 180, 240, 300, 360};
  static constexpr std::array kSeatCounts = {2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr std::array kBuyInMultiples = {1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr std::array kThinkSeconds = {10, 12, 15, 20};
  static constexpr std::array kShortDeckAntes = {1, 2, 5, 10, 20, 25, 50, 100, 200, 300, 500, 1000};
  static constexpr int kLongestName = 9;

  PokerGame gameType = PokerGame::Holdem;
  std::string clubId;  // empty outside clubs
  std::string roomName;
  int smallBlind = 1;  // in short deck, the ante
  int roomMinutes = 30;
  bool insurance = false;
  bool authorize = false;  // a buy-in needs the owner's approval
  bool straddle = false;
  bool abandon = false;  // cards are mucked automatically
  bool GPS = false;
  bool IP = false;
  int noteBefore = 0;     // the ante
  int positionCount = 2;  // seats
  int dairuMin = 1;       // the buy-in range, in multiples
  int dairuMax = 8;
  int thinkTime = 15;
};

// What asks the server to open a table.
struct CreateGameRequest {
  std::string_view Route() const;
  std::vector<std::string> ToArguments() const;

  RoomRules rules;
  // The balance and the price as the user saw them; the server has the last word on both.
  int diamond = 0;
  int costDiamond = 0;
};

// The small and the big blind around the separator.
std::string BlindsText(int smallBlind, char separator);
int64_t BuyInChips(PokerGame game, int smallBlind, int multiple);
// What one buy-in multiple is worth, beside the multiples' caption.
std::string_view BuyInUnitText(PokerGame game);
// The price of a table from the server's list of prices per half hour, one for each level; a level
// beyond the list is priced as the first. None while the list is empty.
std::optional<int> TablePrice(const std::vector<std::string>& halfHourPrices, int level,
                              int minutes);

}  // namespace quorvel
