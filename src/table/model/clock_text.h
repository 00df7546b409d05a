#pragma once

#include <string>

namespace quorvel {

// 5400 seconds read "01:30:00"; less than none read as none.
std::string RoomClockText(int seconds);

}  // namespace quorvel
