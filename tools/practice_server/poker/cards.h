#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace practice::poker {

using Chips = int64_t;

// The values are those of "gameType" on the wire.
enum class Game { kHoldem = 0, kOmaha = 1, kShortDeck = 2 };

// Suit × 100 + rank: spades 1, hearts 2, clubs 3, diamonds 4; ranks 2 to 14.
using Card = int;
using Cards = std::vector<Card>;

constexpr Card kHiddenCard = 99;
constexpr int kAce = 14;
constexpr int kKing = 13;

constexpr int RankOf(Card card) { return card % 100; }
constexpr int SuitOf(Card card) { return card / 100; }
constexpr size_t HoleCardCount(Game game) { return game == Game::kOmaha ? 4 : 2; }
constexpr int LowestRank(Game game) { return game == Game::kShortDeck ? 6 : 2; }

Cards FullDeck(Game game);
bool Holds(const Cards& cards, Card card);

// Reads "As Kh Td 9c". Throws std::invalid_argument on anything else.
Cards ParseCards(std::string_view text);
// The wire form: "114|213".
std::string CardsText(const Cards& cards);

}  // namespace practice::poker
