#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// One past side bet.
class GuessRecordItem : public Component {
 public:
  void SetInfo(std::string_view title, std::string_view stake, std::string_view result);
};

}  // namespace quorvel
