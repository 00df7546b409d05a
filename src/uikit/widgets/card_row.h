#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quorvel {

// The code of a card that is not shown.
inline constexpr std::string_view kHiddenCard = "99";

Sprite CardBack();
// The face in the chosen deck; the back for a hidden card or a code without a picture.
Sprite CardFace(std::string_view code);

// Cards side by side, one in each child image.
class CardRow : public Component {
 public:
  // A slot without a code, or with an empty one, is hidden. Surplus codes are ignored.
  void Show(const std::vector<std::string>& codes);
  // The codes joined with "|", as the server sends them.
  void ShowJoined(std::string_view codes);
  void Clear() { Show({}); }
};

}  // namespace quorvel
