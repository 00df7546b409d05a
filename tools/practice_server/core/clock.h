#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace practice {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;
// Milliseconds since 1970, as on the wire.
using UnixMs = int64_t;

// The server's time. It stands still until its owner advances it.
class Clock {
 public:
  explicit Clock(UnixMs start) : now(start) {}

  UnixMs Now() const { return now; }
  UnixMs Ago(Duration duration) const { return now - duration.count(); }
  // For an action that is never called off; otherwise use a Timer.
  void After(Duration delay, std::function<void()> action) { Schedule(delay, std::move(action)); }
  // Runs what falls due, in order, each at its own time.
  void Advance(Duration duration);

 private:
  friend class Timer;
  using Slot = std::pair<UnixMs, uint64_t>;

  Slot Schedule(Duration delay, std::function<void()> action);

  UnixMs now;
  uint64_t scheduled = 0;
  std::map<Slot, std::function<void()>> actions;
};

// At most one pending action, which is called off when the timer is restarted or destroyed.
class Timer {
 public:
  explicit Timer(Clock& clock) : clock(clock) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  void Start(Duration delay, std::function<void()> action);
  void Stop();
  bool IsRunning() const;
  Duration Remaining() const;
  // Does nothing unless the timer is running.
  void Extend(Duration extra);

 private:
  Clock& clock;
  std::optional<Clock::Slot> slot;
};

}  // namespace practice
