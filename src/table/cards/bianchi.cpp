#include "table/cards/bianchi.h"

#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(Bianchi);

void Bianchi::showMsg(Chips amount) {
  Child<Label>("value")->SetText(ChipsText(amount));
  SetActive(true);
}

void Bianchi::hideGo() {
  Child<Label>("value")->SetText("");
  SetActive(false);
}

}  // namespace quorvel
