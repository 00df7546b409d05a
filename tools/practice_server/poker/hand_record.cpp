#include "practice_server/poker/hand_record.h"

#include <algorithm>
#include <stdexcept>

namespace practice::poker {

Chips HandRecord::TotalPot() const {
  Chips total = 0;
  for (const HandPlayer& player : players) total += player.invested;
  return total;
}

std::vector<int> HandRecord::Seats() const {
  std::vector<int> seats;
  seats.reserve(players.size());
  for (const HandPlayer& player : players) seats.push_back(player.seat);
  return seats;
}

const HandPlayer& HandRecord::PlayerAt(int seat) const {
  const auto found = std::ranges::find(players, seat, &HandPlayer::seat);
  if (found == players.end()) throw std::out_of_range("the seat is not in the hand");
  return *found;
}

const HandPlayer* HandRecord::FindUser(std::string_view userId) const {
  const auto found = std::ranges::find(players, userId, &HandPlayer::userId);
  return found == players.end() ? nullptr : &*found;
}

Cards VisibleHole(const HandPlayer& player, std::string_view viewerId) {
  if (player.shown || player.userId == viewerId) return player.hole;
  return Cards(player.hole.size(), kHiddenCard);
}

}  // namespace practice::poker
