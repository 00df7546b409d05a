#pragma once

#include "engine/scene/component.h"
#include "table/model/chips.h"

namespace quorvel {

// One side pot's label.
class Bianchi : public Component {
 public:
  void showMsg(Chips amount);
  void hideGo();
};

}  // namespace quorvel
