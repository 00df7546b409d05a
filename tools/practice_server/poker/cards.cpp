#include "practice_server/poker/cards.h"

#include <algorithm>
#include <stdexcept>

#include "practice_server/core/text.h"

namespace practice::poker {

Cards FullDeck(Game game) {
  Cards deck;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = LowestRank(game); rank <= kAce; ++rank) deck.push_back(suit * 100 + rank);
  }
  return deck;
}

bool Holds(const Cards& cards, Card card) { return std::ranges::find(cards, card) != cards.end(); }

Cards ParseCards(std::string_view text) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "shcd";
  Cards cards;
  for (const std::string& name : Split(text, ' ')) {
    if (name.empty()) continue;
    const size_t rank = kRanks.find(name.front());
    const size_t suit = kSuits.find(name.back());
    if (name.size() != 2 || rank == kRanks.npos || suit == kSuits.npos) {
      throw std::invalid_argument("not a card: " + name);
    }
    cards.push_back(static_cast<Card>((suit + 1) * 100 + rank + 2));
  }
  return cards;
}

std::string CardsText(const Cards& cards) {
  std::vector<std::string> codes;
  for (Card card : cards) codes.push_back(std::to_string(card));
  return Join(codes);
}

}  // namespace practice::poker
