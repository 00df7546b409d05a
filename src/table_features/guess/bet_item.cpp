#include "table_features/guess/bet_item.h"

#include "engine/base/numbers.h"
#include "engine/template/attributes.h"
#include "engine/template/theme.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {}  // namespace

QUORVEL_COMPONENT(BetItem);

void BetItem::OnCreate() {
  caption = Child<Label>("btn/Text");
  select = Child("btn/select");
  // A stake has only the one text.
  t = Find("odds") ? Child<Label>("odds") : caption;
  SetSelected(false);
}

void BetItem::Configure(const Attributes& attributes) { attributes.Read("stake", stake); }

void BetItem::SetStake(std::string_view text) {
  t->SetText(text);
  stake = ParseInt(text).value_or(0);
}

void BetItem::SetSelected(bool selected) {
  select->SetActive(selected);
  caption->SetColor(selected ? kBlack : ThemeColor("guessChoice"));
}

}  // namespace quorvel
