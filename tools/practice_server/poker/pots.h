#pragma once

#include <vector>

#include "practice_server/poker/hand_record.h"

namespace practice::poker {

// The main pot and the side pots that the players' investments make, without winners.
std::vector<Pot> BuildPots(const std::vector<HandPlayer>& players);

}  // namespace practice::poker
