#pragma once

#include <string_view>
#include <vector>

#include "practice_server/table/pushes.h"

namespace practice {

// A finished hand as that user saw it, or as an observer did, for a client that takes one push a
// second. It announces no turns, which would bring up the action bar.
std::vector<TablePush> ReplayOf(const poker::HandRecord& hand, std::string_view viewerId);

}  // namespace practice
