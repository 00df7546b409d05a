#pragma once

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// One trailing player of an insurance offer: hand, name and number of outs.
class CardItem : public Component {
 public:
  void SetData(const Reply& player);
};

}  // namespace quorvel
