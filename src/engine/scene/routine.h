#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/scene/job.h"

namespace quorvel {

class RoutineTask;

// A coroutine that a component runs with StartRoutine. It may co_await a Wait or another routine.
// Take arguments by value: a reference would dangle at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineTask* task = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RoutineTask;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// What a routine waits for. The condition is asked from the next advance on, until it holds. It
// cannot hold before the clock reaches `from`: Task::kEveryFrame asks every frame, and
// Task::kWhenWoken only once another thread has woken the loop.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver, double from = Task::kEveryFrame)
      : isOver(std::move(isOver)), from(from) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}

 private:
  std::function<bool()> isOver;
  double from;
};

Wait NextFrame();
Wait Seconds(double seconds);
// After this frame has been laid out and drawn.
Wait EndOfFrame();
// g++ 12 destroys a lambda written inside co_await twice: capture only `this` or references.
Wait Until(std::function<bool()> condition);

class RoutineTask : public Task {
 public:
  RoutineTask(Ref<Object> owner, Routine routine);

  void Advance() override;
  double NextAdvance() const override { return isWaitOver ? waitsUntil : kEveryFrame; }

 private:
  friend class Wait;

  Routine routine;
  Routine::Handle waiting;  // the innermost of the nested routines
  std::function<bool()> isWaitOver;
  double waitsUntil = kEveryFrame;
};

}  // namespace quorvel
