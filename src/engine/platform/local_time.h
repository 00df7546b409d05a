#pragma once

#include <cstdint>
#include <ctime>

namespace quorvel {

// A moment in the device's time zone; all zero when it is out of range.
inline std::tm LocalTime(int64_t unixMilliseconds) {
  const std::time_t seconds = unixMilliseconds / 1000;
  std::tm time{};
  return localtime_r(&seconds, &time) ? time : std::tm{};
}

}  // namespace quorvel
