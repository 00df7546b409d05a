#pragma once

#include <cstdint>
#include <optional>

namespace quorvel {

// The engine's one source of time. It moves only when the stage is stepped.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;

  // Seconds since the stage was made.
  static double Now();
  // The length of this frame in seconds.
  static float Delta();
  static int64_t Frame();
  // Tolerates the rounding of summed frame lengths.
  static bool HasReached(double time) { return Now() >= time - 1e-5; }

  // Unix milliseconds.
  static int64_t WallTime();
  // From now on the wall time starts here and moves with the frames.
  static void SetWallTime(int64_t unixMilliseconds);

 private:
  friend class Stage;

  static void Reset();
  static void Advance(double seconds);
};

}  // namespace quorvel
