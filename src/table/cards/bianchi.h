#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// One side pot's label.
class Bianchi : public Component {
 public:
  void showMsg(std::string_view amount);
  void hideGo();
};

}  // namespace quorvel
