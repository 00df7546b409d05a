#include "practice_server/table/hand_history.h"

namespace practice {

HandHistory::HandHistory(World& world) : Topic(world) {}

}  // namespace practice
