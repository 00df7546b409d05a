#include "table/cards/sprite_pool.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"

namespace quorvel {

Ref<Image> SpritePool::Take(const Ref<Node>& holder) const {
  const Ref<Node> sprite = container->ChildAt(0);
  if (!sprite) return nullptr;
  sprite->SetParentInPlace(holder);
  return sprite->Get<Image>();
}

void SpritePool::TakeBack(const Ref<Node>& sprite) const {
  tween::StopAll(sprite);
  sprite->SetParent(container);
  sprite->SetPosition({});
  sprite->SetScale(1);
  sprite->Get<Image>()->SetColor(kWhite);
}

void SpritePool::TakeBackAll(const Ref<Node>& holder) const {
  for (const Ref<Node>& sprite : holder->Children()) TakeBack(sprite);
}

}  // namespace quorvel
