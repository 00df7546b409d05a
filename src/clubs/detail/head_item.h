#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// One slot of the detail screen's strip of member heads.
class HeadItem : public Component {
 public:
  void SetHead(std::string_view url);
};

}  // namespace quorvel
