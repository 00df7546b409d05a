#include "table_features/insurance/card.h"

#include "engine/ui/image.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr Color kUnselectedShade{0.5f, 0.5f, 0.5f};

}  // namespace

QUORVEL_COMPONENT(card);

void card::SetData(const Reply& out, Kind kind) {
  type = kind;
  id = out.TextOr("fanChao");  // Tie outs use this key too.
  node->Get<Image>()->SetSprite(CardFace(id));
}

void card::SetSelected(bool value) {
  isSelected = value;
  Child("Image")->SetActive(value);
  node->Get<Image>()->SetColor(value ? kWhite : kUnselectedShade);
}

}  // namespace quorvel
