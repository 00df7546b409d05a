#include "uikit/widgets/card_row.h"

#include "core/shell/static_function.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"

namespace quorvel {

QUORVEL_COMPONENT(CardRow);

Sprite CardBack() { return LoadSprite("pai/card_back_2"); }

Sprite CardFace(std::string_view code) {
  const Sprite face = code.empty() || code == kHiddenCard ? Sprite() : StaticFunction::SetPai(code);
  return face ? face : CardBack();
}

void CardRow::Show(const std::vector<std::string>& codes) {
  for (int i = 0; i < node->ChildCount(); ++i) {
    const Ref<Image> slot = node->ChildAt(i)->Get<Image>();
    const bool dealt = i < std::ssize(codes) && !codes[i].empty();
    slot->SetActive(dealt);
    if (dealt) slot->SetSprite(CardFace(codes[i]));
  }
}

void CardRow::ShowJoined(std::string_view codes) { Show(Split(codes, '|')); }

}  // namespace quorvel
