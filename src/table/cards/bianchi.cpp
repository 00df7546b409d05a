#include "table/cards/bianchi.h"

#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(Bianchi);

void Bianchi::showMsg(std::string_view amount) {
  Child<Label>("value")->SetText(amount);
  SetActive(true);
}

void Bianchi::hideGo() {
  Child<Label>("value")->SetText("");
  SetActive(false);
}

}  // namespace quorvel
