#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class Label;

// One choice of the side bet: a class of hands, or a stake.
class BetItem : public Component {
 public:
  void SetSelected(bool selected);
  bool IsSelected() const { return select->IsActiveSelf(); }
  // Shows a stake as the server wrote it; one that is no whole number stakes 0.
  void SetStake(std::string_view text);

  Ref<Label> t;   // a class's odds, or a stake's multiple of the small blind
  int stake = 0;  // that multiple, from the template until the server offers its own

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

  Ref<Label> caption;  // the text on the button
  Ref<Node> select;
};

}  // namespace quorvel
