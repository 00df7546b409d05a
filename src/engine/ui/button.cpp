#include "engine/ui/button.h"

namespace quorvel {

QUORVEL_COMPONENT(Button);

void Component::OnTap(std::string_view path, std::function<void()> handler) {
  Child<Button>(path)->onClick.Connect(this, std::move(handler));
}

}  // namespace quorvel
