/*
 * Keeps the engine's time in one shared record that moves only through Advance.
 */
#include "engine/scene/clock.h"

#include <chrono>
#include <cmath>

namespace quorvel {
namespace {

struct Time {
  double now = 0;
  float delta = 0;
  int64_t frame = 0;
  std::optional<int64_t> wallTimeAtZero;
} current;

int64_t NowInMilliseconds() { return std::llround(current.now * 1000); }

}  // namespace

double Clock::Now() { return current.now; }
float Clock::Delta() { return current.delta; }
int64_t Clock::Frame() { return current.frame; }

int64_t Clock::WallTime() {
  using namespace std::chrono;
  // Wall time is an offset plus engine time: setting 10000 at 2.5 s stores 7500, and at 4 s this
  // returns 11500.
  if (current.wallTimeAtZero) return *current.wallTimeAtZero + NowInMilliseconds();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetWallTime(int64_t unixMilliseconds) {
  current.wallTimeAtZero = unixMilliseconds - NowInMilliseconds();
}

// Also forgets a wall time that was set, so WallTime reads the system clock again.
void Clock::Reset() { current = {}; }

void Clock::Advance(double seconds) {
  current.now += seconds;
  current.delta = static_cast<float>(seconds);
  ++current.frame;
}

}  // namespace quorvel
