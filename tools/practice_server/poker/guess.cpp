#include "practice_server/poker/guess.h"

#include <algorithm>

namespace practice::poker {

bool IsRightGuess(Guess guess, Card first, Card second) {
  const int high = std::max(RankOf(first), RankOf(second));
  const int low = std::min(RankOf(first), RankOf(second));
  switch (guess) {
    case Guess::kPairOfAces:
      return low == kAce;
    case Guess::kHoldsAnAce:
      return high == kAce;
    case Guess::kAnyPair:
      return high == low;
    case Guess::kSuitedConnectors:
      return high == low + 1 && SuitOf(first) == SuitOf(second);
    case Guess::kNoAceNoKing:
      return high < kKing;
  }
  return false;
}

int GuessOddsTenths(Game game, Guess guess) {
  constexpr int kPercentOfFairOdds = 95;
  const Cards deck = FullDeck(game);
  int deals = 0;
  int right = 0;
  for (size_t i = 0; i < deck.size(); ++i) {
    for (size_t j = 0; j < i; ++j, ++deals) right += IsRightGuess(guess, deck[i], deck[j]);
  }
  return deals * kPercentOfFairOdds / (10 * right);
}

std::string GuessName(Guess guess) {
  constexpr std::array kNames = {"一对A", "含有A", "对子", "同花连牌", "无A无K"};
  return kNames[static_cast<size_t>(guess)];
}

}  // namespace practice::poker
