#include "practice_server/poker/ranking.h"

#include <algorithm>
#include <array>
#include <bit>

namespace practice::poker {
namespace {

using Five = std::array<Card, 5>;

struct Score {
  Category category = Category::kHighCard;
  int strength = 0;
};

int Precedence(Game game, Category category) {
  if (game == Game::kShortDeck) {
    if (category == Category::kFlush) return static_cast<int>(Category::kFullHouse);
    if (category == Category::kFullHouse) return static_cast<int>(Category::kFlush);
  }
  return static_cast<int>(category);
}

// The straight's highest rank, or 0. `ranks` has one bit for each rank held.
int StraightTop(Game game, unsigned ranks) {
  if (ranks >> kAce) ranks |= 1u << (LowestRank(game) - 1);
  for (int top = kAce; top >= 5; --top) {
    if ((ranks >> (top - 4) & 0b11111) == 0b11111) return top;
  }
  return 0;
}

Category GroupCategory(int largestGroup, int distinctRanks) {
  if (largestGroup == 4) return Category::kQuads;
  if (largestGroup == 3) return distinctRanks == 2 ? Category::kFullHouse : Category::kTrips;
  if (largestGroup == 2) return distinctRanks == 3 ? Category::kTwoPair : Category::kPair;
  return Category::kHighCard;
}

Score ScoreOf(Game game, Five five) {
  std::array<int, kAce + 1> counts{};
  unsigned ranks = 0;
  bool flush = true;
  for (Card card : five) {
    ++counts[RankOf(card)];
    ranks |= 1u << RankOf(card);
    flush = flush && SuitOf(card) == SuitOf(five[0]);
  }
  // Larger groups first, then higher ranks: the order in which ties are broken.
  std::ranges::sort(five, std::greater(),
                    [&](Card card) { return counts[RankOf(card)] * 16 + RankOf(card); });
  int tieBreak = 0;
  for (Card card : five) tieBreak = tieBreak * 16 + RankOf(card);

  Category category = GroupCategory(counts[RankOf(five[0])], std::popcount(ranks));
  if (flush) category = Category::kFlush;
  if (const int top = StraightTop(game, ranks)) {
    tieBreak = top;
    category = Category::kStraight;
    if (flush) category = top == kAce ? Category::kRoyalFlush : Category::kStraightFlush;
  }
  return {category, Precedence(game, category) << 20 | tieBreak};
}

}  // namespace

MadeHand BestHand(Game game, const Cards& hole, const Cards& board) {
  Cards all = hole;
  all.insert(all.end(), board.begin(), board.end());
  const unsigned holeBits = (1u << hole.size()) - 1;

  MadeHand best;
  for (unsigned chosen = 0; chosen < 1u << all.size(); ++chosen) {
    if (std::popcount(chosen) != 5) continue;
    if (game == Game::kOmaha && std::popcount(chosen & holeBits) != 2) continue;
    Five five{};
    for (size_t i = 0, taken = 0; i < all.size(); ++i) {
      if (chosen >> i & 1) five[taken++] = all[i];
    }
    const Score score = ScoreOf(game, five);
    if (score.strength > best.strength) {
      best = {score.category, score.strength, Cards(five.begin(), five.end())};
    }
  }
  return best;
}

std::string CategoryName(Category category) {
  constexpr std::array kNames = {"高牌", "一对", "两对", "三条",   "顺子",
                                 "同花", "葫芦", "四条", "同花顺", "皇家同花顺"};
  return kNames[static_cast<size_t>(category)];
}

}  // namespace practice::poker
