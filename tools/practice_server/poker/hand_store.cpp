#include "practice_server/poker/hand_store.h"

namespace practice::poker {

const HandRecord& HandStore::Add(HandRecord hand) {
  hand.id = static_cast<int>(hands.size()) + 1;
  hand.number = ++countByRoom[hand.roomId];
  return hands.emplace_back(std::move(hand));
}

const HandRecord* HandStore::Find(int id) const {
  return id >= 1 && id <= std::ssize(hands) ? &hands[id - 1] : nullptr;
}

std::vector<const HandRecord*> HandStore::OfRoom(std::string_view roomId) const {
  std::vector<const HandRecord*> found;
  for (const HandRecord& hand : hands) {
    if (hand.roomId == roomId) found.push_back(&hand);
  }
  return found;
}

}  // namespace practice::poker
