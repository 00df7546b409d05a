#pragma once

#include <vector>

#include "core/net/transmit.h"

namespace quorvel {

class HallManager;

// What the records, messages and friends add to the hall.
void FindRecordScreens(HallManager& hall);
std::vector<Route> RecordRoutes();
// The record of the game that the table left in StaticData.
void OpenFinishedGame(HallManager& hall);

}  // namespace quorvel
