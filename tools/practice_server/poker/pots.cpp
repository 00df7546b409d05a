#include "practice_server/poker/pots.h"

#include <algorithm>
#include <set>

namespace practice::poker {

std::vector<Pot> BuildPots(const std::vector<HandPlayer>& players) {
  std::set<Chips> levels;
  for (const HandPlayer& player : players) {
    if (!player.folded) levels.insert(player.invested);
  }
  std::vector<Pot> pots;
  Chips below = 0;
  for (Chips level : levels) {
    // The last pot also takes whatever a player who walked away left above it.
    const bool last = level == *levels.rbegin();
    Pot& pot = pots.emplace_back();
    for (const HandPlayer& player : players) {
      const Chips reach = last ? player.invested : std::min(player.invested, level);
      pot.amount += std::max<Chips>(reach - below, 0);
      if (!player.folded && player.invested >= level) pot.seats.push_back(player.seat);
    }
    below = level;
  }
  return pots;
}

}  // namespace practice::poker
