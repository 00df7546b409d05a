#pragma once

#include <limits>

#include "engine/scene/ref.h"

namespace quorvel {

// Work that spans frames: a routine, a delayed call or a tween. The stage owns and advances it.
class Task : public Object {
 public:
  explicit Task(Ref<Object> owner) : owner(std::move(owner)) {}

  bool IsRunning() const { return IsAlive() && owner; }
  void Stop() { EndLife(); }
  // Called at least once a frame while it runs.
  virtual void Advance() = 0;
  // The clock time before which Advance has nothing to do: kEveryFrame asks for frames, kWhenWoken
  // for none until another thread wakes the loop. The loop sleeps until the earliest.
  virtual double NextAdvance() const { return kEveryFrame; }

  static constexpr double kEveryFrame = 0;
  static constexpr double kWhenWoken = std::numeric_limits<double>::infinity();

 private:
  Ref<Object> owner;
};

// A handle on a task. Dropping it leaves the task running; the default one is not running.
class Job {
 public:
  Job() = default;
  explicit Job(Ref<Task> task) : task(std::move(task)) {}

  bool IsRunning() const { return task && task->IsRunning(); }
  void Stop() const {
    if (task) task->Stop();
  }

 protected:
  Ref<Task> task;
};

}  // namespace quorvel
