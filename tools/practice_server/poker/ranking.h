#pragma once

#include <string>

#include "practice_server/poker/cards.h"

namespace practice::poker {

// In rising order, except that in short deck a flush beats a full house.
enum class Category {
  kHighCard,
  kPair,
  kTwoPair,
  kTrips,
  kStraight,
  kFlush,
  kFullHouse,
  kQuads,
  kStraightFlush,
  kRoyalFlush,
};

// The best five cards that a player can make.
struct MadeHand {
  Category category = Category::kHighCard;
  int strength = 0;  // Within one game, the higher wins and equals split.
  Cards cards;
};

// The board has three to five cards. Omaha takes exactly two from the hole and three from the
// board; in short deck the ace also plays below the six.
MadeHand BestHand(Game game, const Cards& hole, const Cards& board);

std::string CategoryName(Category category);

}  // namespace practice::poker
