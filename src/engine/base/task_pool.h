#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace quorvel {

// A few threads that run work in the order it was given. Work whose token asks it to stop before
// it starts is left out; work under way sees that in its own token. The threads start as work
// comes and wait for more until the pool ends, which lets the queued work go and waits for what
// is under way.
class TaskPool {
 public:
  explicit TaskPool(int threads) : mostThreads(threads) {}
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Safe on any thread.
  void Run(std::function<void()> work, std::stop_token cancel = {});

 private:
  struct Task {
    std::function<void()> work;
    std::stop_token cancel;
  };

  void Serve(const std::stop_token& end);

  const int mostThreads;
  std::mutex mutex;
  std::condition_variable_any hasWork;
  std::deque<Task> queue;
  int idle = 0;
  // Last, so that the threads end before what they use.
  std::vector<std::jthread> threads;
};

}  // namespace quorvel
