#include "engine/base/task_pool.h"

#include "engine/base/errors.h"

namespace quorvel {

TaskPool::~TaskPool() {
  {
    const std::lock_guard lock(mutex);
    queue.clear();
    for (std::jthread& thread : threads) thread.request_stop();
  }
  hasWork.notify_all();
  threads.clear();
}

void TaskPool::Run(std::function<void()> work, std::stop_token cancel) {
  {
    const std::lock_guard lock(mutex);
    queue.push_back({std::move(work), std::move(cancel)});
    if (idle < std::ssize(queue) && std::ssize(threads) < mostThreads) {
      threads.emplace_back([this](const std::stop_token& end) { Serve(end); });
    }
  }
  hasWork.notify_one();
}

void TaskPool::Serve(const std::stop_token& end) {
  std::unique_lock lock(mutex);
  while (true) {
    ++idle;
    const bool goOn = hasWork.wait(lock, end, [this] { return !queue.empty(); });
    --idle;
    if (!goOn) return;
    Task task = std::move(queue.front());
    queue.pop_front();
    if (task.cancel.stop_requested()) continue;
    lock.unlock();
    Guarded("后台任务", task.work);
    task = {};
    lock.lock();
  }
}

}  // namespace quorvel
