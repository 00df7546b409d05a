#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class Label;

// One choice of the side bet: a class of hands, or a stake.
class BetItem : public Component {
 public:
  void SetSelected(bool selected);
  bool IsSelected() const { return select->IsActiveSelf(); }

  Ref<Label> t;  // a class's odds, or a stake's multiple of the small blind

 private:
  void OnCreate() override;

  Ref<Label> caption;  // the text on the button
  Ref<Node> select;
};

}  // namespace quorvel
