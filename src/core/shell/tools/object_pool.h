#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace quorvel {

// Reuses copies of one node. Showing, hiding and placing them is the caller's job.
class GameObjectPool {
 public:
  using Action = std::function<void(const Ref<Node>&)>;

  // `initAction` runs on a new copy, which starts beside the prototype; `resetAction` on a reused.
  explicit GameObjectPool(Ref<Node> prototype, Action initAction = {}, Action resetAction = {});

  // The oldest pooled node, or a new copy.
  Ref<Node> Get();
  void Put(const Ref<Node>& node);
  // Destroys all but the oldest `retainCount`.
  void Clear(int retainCount);
  void ClearAll() { Clear(0); }
  int Count() const { return static_cast<int>(objectList.size()); }

 private:
  Ref<Node> prototype;
  std::deque<Ref<Node>> objectList;
  Action initAction;
  Action resetAction;
};

// The same for plain objects.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action initAction = {}, Action resetAction = {})
      : initAction(std::move(initAction)), resetAction(std::move(resetAction)) {}

  std::unique_ptr<T> Get() {
    const bool reused = !objectList.empty();
    std::unique_ptr<T> object = reused ? std::move(objectList.front()) : std::make_unique<T>();
    if (reused) objectList.pop_front();
    if (const Action& action = reused ? resetAction : initAction) action(*object);
    return object;
  }
  void Put(std::unique_ptr<T> object) {
    if (object) objectList.push_back(std::move(object));
  }
  void Clear(size_t retainCount) {
    if (objectList.size() > retainCount) objectList.resize(retainCount);
  }
  void ClearAll() { objectList.clear(); }

 private:
  std::deque<std::unique_ptr<T>> objectList;
  Action initAction;
  Action resetAction;
};

}  // namespace quorvel
