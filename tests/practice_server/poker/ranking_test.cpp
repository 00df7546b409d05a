/*
 * Checks the ranking of poker hands in three ways: by chosen showdowns, by Omaha's rule for
 * combining cards, and by counting every five-card hand of the full deck. Each goes through
 * BestHand, whose strength decides between hands while its category and cards are meant for
 * display.
 */
#include "practice_server/poker/ranking.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace practice::poker {
namespace {

MadeHand Best(Game game, const char* hole, const char* board) {
  return BestHand(game, ParseCards(hole), ParseCards(board));
}

TEST(PokerRanking, DecidesShowdowns) {
  // In each row the first hand must win, or tie where split is set, so a row that fails also tells
  // which rule is wrong. The same board and hands appear for hold'em and short deck in reverse
  // order: a full house beats a flush in the former, and loses to it in the latter. Short deck
  // also lets the ace stand below the 6, so A-6-7-8-9 is a straight, the lowest one.
  const struct {
    Game game;
    const char* board;
    const char* first;
    const char* second;
    bool split;
  } cases[] = {
      {Game::kHoldem, "Ah 9d 7c 4s 2h", "As Kd", "Ad Qd", false},  // Kicker.
      {Game::kHoldem, "Ah Ad Kc Qs Jh", "9s 2d", "8d 3d", true},   // The board plays.
      {Game::kHoldem, "3h 4d 5c Ks Kh", "6s 2d", "As 2c", false},  // The wheel is the lowest.
      {Game::kHoldem, "Kh Kd 9c 9s 2h", "As 3d", "8s 8d", false},  // A third pair is no help.
      {Game::kHoldem, "Qh Kd Ac 7s 8h", "7d 4d", "2s 3d", false},  // No straight round the corner.
      {Game::kHoldem, "9h 9d 7h 6h Ks", "Kd Kc", "Ah Jh", false},
      {Game::kShortDeck, "9h 9d 7h 6h Ks", "Ah Jh", "Kd Kc", false},
      {Game::kShortDeck, "6h 7d 8c Ks Qh", "As 9d", "Kd Kc", false},
      {Game::kShortDeck, "6h 7d 8c Ks Qh", "Ts 9c", "As 9d", false},
      {Game::kOmaha, "2h 7h 9h Jh Ks", "Kd 3c 4c 5s", "Ah Qc 3d 4d",
       false},  // One heart: no flush.
      {Game::kOmaha, "2h 7d 9c Js Ks", "7h 7c 3d 4d", "Ah Ad Ac As", false},
  };
  for (const auto& c : cases) {
    const int first = Best(c.game, c.first, c.board).strength;
    const int second = Best(c.game, c.second, c.board).strength;
    EXPECT_TRUE(c.split ? first == second : first > second) << c.first << " v " << c.second;
  }
}

TEST(PokerRanking, OmahaTakesTwoFromTheHoleAndThreeFromTheBoard) {
  const MadeHand made = Best(Game::kOmaha, "As Ks 2d 3d", "Qs Js Ts 9s 8s");
  EXPECT_EQ(CategoryName(made.category), "皇家同花顺");
  EXPECT_EQ(CardsText(made.cards), "114|113|112|111|110");
  // The board alone is a straight flush, but only three of its cards may be used, and no two of
  // these hole cards complete anything with them.
  EXPECT_EQ(Best(Game::kOmaha, "2c 3c 4d 7d", "Qs Js Ts 9s 8s").category, Category::kHighCard);
}

TEST(PokerRanking, EveryFiveCardHandFallsInItsKnownCategory) {
  const Cards deck = FullDeck(Game::kHoldem);
  std::map<Category, int> counts;
  std::set<int> strengths;
  // Falling indexes visit each set of five cards once: 2598960 hands in all.
  for (size_t a = 0; a < 52; ++a)
    for (size_t b = 0; b < a; ++b)
      for (size_t c = 0; c < b; ++c)
        for (size_t d = 0; d < c; ++d) {
          // Four cards pass as the hole and one as the board. This works since hold'em takes the
          // best five from both together, wherever they come from.
          const Cards hole = {deck[a], deck[b], deck[c], deck[d]};
          Cards last(1);
          for (size_t e = 0; e < d; ++e) {
            last[0] = deck[e];
            const MadeHand made = BestHand(Game::kHoldem, hole, last);
            ++counts[made.category];
            strengths.insert(made.strength);
          }
        }
  std::vector<int> rising;
  // The map is ordered by Category, so this also checks that the enum rises from high card to
  // royal flush. The four royal flushes are counted apart from the 36 other straight flushes.
  for (const auto& [category, count] : counts) rising.push_back(count);
  EXPECT_EQ(rising, (std::vector{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
  // 7462 is the known number of distinct hand values. Hands differing only in suits must share a
  // strength, and unequal hands must not.
  EXPECT_EQ(strengths.size(), 7462u);
}

}  // namespace
}  // namespace practice::poker
