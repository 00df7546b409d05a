#pragma once

#include <string_view>
#include <vector>

#include "practice_server/poker/hand_record.h"

namespace practice::poker {

// How often a player did something, out of the chances they had.
struct Frequency {
  void Count(bool done) {
    ++chances;
    times += done;
  }
  double Ratio() const { return chances == 0 ? 0 : static_cast<double>(times) / chances; }

  int times = 0;
  int chances = 0;
};

struct PlayingStyle {
  Frequency entersPot;  // Its chances are the hands played.
  Frequency winsAfterEntering;
  Frequency raisesPreflop;
  Frequency reraisesPreflop;
  Frequency continuationBets;
  Frequency reachesShowdown;  // Of the pots entered.
  double aggression = 0;      // Bets and raises for each call.
};

// Every hand must be one that the user played.
PlayingStyle StyleOf(std::string_view userId, const std::vector<const HandRecord*>& hands);

}  // namespace practice::poker
