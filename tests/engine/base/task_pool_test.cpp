#include "engine/base/task_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>

namespace quorvel {
namespace {

TEST(TaskPool, RunsNoMoreThanItsThreadsAtOnceAndLeavesOutWhatWasCancelled) {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  int mostRunning = 0;
  bool open = false;
  std::vector<int> started;
  std::latch done(5);
  std::stop_source cancelled;
  {
    TaskPool pool(2);
    for (int task = 0; task < 6; ++task) {
      pool.Run(
          [&, task] {
            std::unique_lock lock(mutex);
            started.push_back(task);
            mostRunning = std::max(mostRunning, ++running);
            changed.notify_all();
            changed.wait(lock, [&] { return open; });
            --running;
            done.count_down();
          },
          task == 3 ? cancelled.get_token() : std::stop_token());
    }
    cancelled.request_stop();
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return running == 2; });
      open = true;
    }
    changed.notify_all();
    done.wait();
  }
  EXPECT_EQ(mostRunning, 2);
  std::ranges::sort(started);
  EXPECT_EQ(started, (std::vector{0, 1, 2, 4, 5}));
}

}  // namespace
}  // namespace quorvel
