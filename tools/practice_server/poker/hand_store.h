#pragma once

#include <deque>
#include <map>
#include <vector>

#include "practice_server/poker/hand_record.h"

namespace practice::poker {

// Every finished hand, oldest first. References to them stay valid.
class HandStore {
 public:
  // Gives the hand its id and its number in the room.
  const HandRecord& Add(HandRecord hand);

  const HandRecord* Find(int id) const;
  const std::deque<HandRecord>& All() const { return hands; }
  std::vector<const HandRecord*> OfRoom(std::string_view roomId) const;

 private:
  std::deque<HandRecord> hands;
  std::map<std::string, int> countByRoom;
};

}  // namespace practice::poker
