#include "table_features/insurance/card.h"

#include "engine/template/theme.h"
#include "engine/ui/image.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {}  // namespace

QUORVEL_COMPONENT(card);

void card::SetData(const Reply& out, Kind kind) {
  type = kind;
  id = out.TextOr("fanChao");  // Tie outs use this key too.
  node->Get<Image>()->SetSprite(CardFace(id));
}

void card::SetSelected(bool value) {
  isSelected = value;
  Child("Image")->SetActive(value);
  node->Get<Image>()->SetColor(value ? kWhite : ThemeColor("dimmedCard"));
}

}  // namespace quorvel
