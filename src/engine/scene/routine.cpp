/*
 * Runs nested coroutines as one task. Advance resumes the innermost one, a Wait stores in the task
 * what must hold before the next resume, and a finished routine passes control straight back to
 * its caller.
 */
#include "engine/scene/routine.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/scene/clock.h"
#include "engine/scene/stage.h"

namespace quorvel {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  if (const Handle caller = finished.promise().caller) return caller;
  return std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine::~Routine() {
  if (handle) handle.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) {
  // The inner routine needs the task so that its own waits can reach it; returning its handle
  // starts it at once.
  handle.promise().task = caller.promise().task;
  handle.promise().caller = caller;
  return handle;
}

void Routine::await_resume() const {
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) {
  RoutineTask& task = *waiting.promise().task;
  task.waiting = waiting;
  task.isWaitOver = isOver;
  task.waitsUntil = from;
}

Wait NextFrame() {
  // The frame is captured, so a second advance within the same frame does not end the wait.
  return Wait([frame = Clock::Frame()] { return Clock::Frame() > frame; });
}

Wait Seconds(double seconds) {
  const double end = Clock::Now() + seconds;
  return Wait(
      [frame = Clock::Frame(), end] { return Clock::Frame() > frame && Clock::HasReached(end); },
      end);
}

Wait EndOfFrame() {
  return Wait([] { return Stage::Get().IsEndingFrame(); });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

RoutineTask::RoutineTask(Ref<Object> owner, Routine routine)
    : Task(std::move(owner)), routine(std::move(routine)), waiting(this->routine.handle) {
  waiting.promise().task = this;
}

void RoutineTask::Advance() {
  try {
    // Empty until the first wait, so the first advance starts the routine.
    if (isWaitOver && !isWaitOver()) return;
    waiting.resume();
    if (!routine.handle.done()) return;
    // Rethrows what escaped the outermost routine, so that it is logged below.
    routine.await_resume();
  } catch (const std::exception& error) {
    LogFailure("协程", error);
  }
  Stop();
}

}  // namespace quorvel
