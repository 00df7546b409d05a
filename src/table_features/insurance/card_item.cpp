#include "table_features/insurance/card_item.h"

#include "engine/ui/label.h"
#include "table_features/insurance/insurance_rules.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {

QUORVEL_COMPONENT(CardItem);

void CardItem::SetData(const Reply& player) {
  Child<CardRow>("Cards")->Show(HandSlots(player.TextOr("pai")));
  Child<Label>("name")->SetText(player.TextOr("name"));
  Child<Label>("count")->SetText(player.TextOr("fanChaoPai", "0") + "张");
}

}  // namespace quorvel
