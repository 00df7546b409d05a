#include "table/model/clock_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvel {

std::string RoomClockText(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace quorvel
