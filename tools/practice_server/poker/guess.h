#pragma once

#include <array>
#include <string>

#include "practice_server/poker/cards.h"

// The side bet on one's own next hole cards. In Omaha the first two count.
namespace practice::poker {

// In the order of their numbers on the wire.
enum class Guess { kPairOfAces, kHoldsAnAce, kAnyPair, kSuitedConnectors, kNoAceNoKing };

inline constexpr std::array kGuesses = {Guess::kPairOfAces, Guess::kHoldsAnAce, Guess::kAnyPair,
                                        Guess::kSuitedConnectors, Guess::kNoAceNoKing};

bool IsRightGuess(Guess guess, Card first, Card second);
// What a right guess returns for each chip staked, the stake included.
int GuessOddsTenths(Game game, Guess guess);
std::string GuessName(Guess guess);

}  // namespace practice::poker
