#pragma once

#include "engine/scene/node.h"

namespace quorvel {

class Image;

// A hidden node whose children are the cards, or the chips, that are not in play.
class SpritePool {
 public:
  SpritePool() = default;
  explicit SpritePool(Ref<Node> container) : container(std::move(container)) {}

  bool IsEmpty() const { return container->ChildCount() == 0; }
  // Moves a sprite under `holder`, leaving it at the pool's place on the screen. Empty when there
  // is none left.
  Ref<Image> Take(const Ref<Node>& holder) const;
  // Stops whatever moves the sprite, and makes it as new.
  void TakeBack(const Ref<Node>& sprite) const;
  void TakeBackAll(const Ref<Node>& holder) const;

 private:
  Ref<Node> container;
};

}  // namespace quorvel
