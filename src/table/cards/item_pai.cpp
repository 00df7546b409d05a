#include "table/cards/item_pai.h"

#include <fmt/core.h>

#include "engine/ui/image.h"

namespace quorvel {
namespace {

constexpr int kPictureCount = 55;

}  // namespace

QUORVEL_COMPONENT(ItemPai);

void ItemPai::setPai(int index) {
  if (index < 0 || index >= kPictureCount) return;
  node->Get<Image>()->SetSprite(LoadSprite(fmt::format("pai/Pai_{}", index)));
}

}  // namespace quorvel
