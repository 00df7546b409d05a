#pragma once

#include "practice_server/core/world.h"
#include "practice_server/poker/hand_store.h"

namespace practice {

// The finished hands of every room, live or seeded. Each can be downloaded for replay.
class HandHistory : public Topic {
 public:
  explicit HandHistory(World& world);

  poker::HandStore hands;
};

}  // namespace practice
