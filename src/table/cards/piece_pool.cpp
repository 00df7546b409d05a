#include "table/cards/piece_pool.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"

namespace quorvel {

Ref<Image> PiecePool::Take(const Ref<Node>& holder) const {
  const Ref<Node> piece = container->ChildAt(0);
  if (!piece) return nullptr;
  piece->SetParentInPlace(holder);
  return piece->Get<Image>();
}

void PiecePool::TakeBack(const Ref<Node>& piece) const {
  tween::StopAll(piece);
  piece->SetParent(container);
  piece->SetPosition({});
  piece->SetScale(1);
  piece->Get<Image>()->SetColor(kWhite);
}

void PiecePool::TakeBackAll(const Ref<Node>& holder) const {
  for (const Ref<Node>& piece : holder->Children()) TakeBack(piece);
}

}  // namespace quorvel
