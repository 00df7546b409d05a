/*
 * Moves time only in Advance and runs actions from a map sorted by due time; a Timer keeps the key
 * of its own entry to cancel or move it.
 */
#include "practice_server/core/clock.h"

#include "practice_server/core/event.h"

namespace practice {

Clock::Slot Clock::Schedule(Duration delay, std::function<void()> action) {
  // The counter keeps keys unique, so actions due together run in the order they were scheduled.
  const Slot slot{now + std::max(delay, 0ms).count(), scheduled++};
  actions.emplace(slot, std::move(action));
  return slot;
}

void Clock::Advance(Duration duration) {
  const UnixMs end = now + duration.count();
  while (!actions.empty() && actions.begin()->first.first <= end) {
    // Taken out before it runs, so the action may restart its own timer. What it schedules up to
    // `end` still runs in this call.
    auto due = actions.extract(actions.begin());
    now = due.key().first;
    Guarded("定时任务", due.mapped());
  }
  now = end;
}

void Timer::Start(Duration delay, std::function<void()> action) {
  Stop();
  slot = clock.Schedule(delay, std::move(action));
}

void Timer::Stop() {
  if (slot) clock.actions.erase(*slot);
  slot.reset();
}

bool Timer::IsRunning() const { return slot && clock.actions.contains(*slot); }

Duration Timer::Remaining() const { return Duration(IsRunning() ? slot->first - clock.now : 0); }

void Timer::Extend(Duration extra) {
  if (!IsRunning()) return;
  const Duration delay = Remaining() + extra;
  // The action is moved into Start's parameter before Stop erases its entry.
  Start(delay, std::move(clock.actions.at(*slot)));
}

}  // namespace practice
