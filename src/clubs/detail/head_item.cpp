#include "clubs/detail/head_item.h"

#include "device/pictures/show_picture.h"

namespace quorvel {

QUORVEL_COMPONENT(HeadItem);

// The slots are reused for each club and each reply.
void HeadItem::SetHead(std::string_view url) {
  ShowPicture(node->Get<SpriteGraphic>(), url, UntilArrival::Placeholder);
}

}  // namespace quorvel
