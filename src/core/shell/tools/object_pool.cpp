/*
 * Lends nodes from the front of a queue and takes them back at the end, so the one that has waited
 * longest is reused first. The prototype is cloned only when no usable node is left.
 */
#include "core/shell/tools/object_pool.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace quorvel {

GameObjectPool::GameObjectPool(Ref<Node> prototype, Action initAction, Action resetAction)
    : prototype(std::move(prototype)),
      initAction(std::move(initAction)),
      resetAction(std::move(resetAction)) {}

Ref<Node> GameObjectPool::Get() {
  while (!objectList.empty()) {
    Ref<Node> reused = objectList.front();
    objectList.pop_front();
    if (!reused) continue;
    if (resetAction) resetAction(reused);
    return reused;
  }
  Ref<Node> copy = prototype->Clone(prototype->Parent());
  if (initAction) initAction(copy);
  return copy;
}

void GameObjectPool::Put(const Ref<Node>& node) {
  if (node) objectList.push_back(node);
}

void GameObjectPool::Clear(int retainCount) {
  // Trimming from the back keeps the oldest: of five nodes with `retainCount` 2, the newest three
  // go. A negative count acts as 0.
  while (Count() > std::max(retainCount, 0)) {
    if (objectList.back()) objectList.back()->Destroy();
    objectList.pop_back();
  }
}

}  // namespace quorvel
