#pragma once

#include <string>

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// One out of an insurance offer, which the buyer may select.
class card : public Component {
 public:
  enum class Kind { Overtake = 1, Tie };

  void SetData(const Reply& out, Kind kind);
  void SetSelected(bool value);
  bool IsSelected() const { return isSelected; }

  std::string id;  // the card's code
  Kind type = Kind::Overtake;

 private:
  bool isSelected = true;
};

}  // namespace quorvel
