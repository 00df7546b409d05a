#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// Shows a card in its node's image by number: the 52 suit by suit, two jokers, then the back.
class ItemPai : public Component {
 public:
  // Ignores any other number.
  void setPai(int index);
};

}  // namespace quorvel
