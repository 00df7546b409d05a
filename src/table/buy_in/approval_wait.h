#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// The countdown that shows while the table's owner decides on the user's buy-in.
class ApprovalWait : public Component {
 public:
  // It stays at 0 until it is hidden.
  void Begin(int seconds);

 private:
  void OnFrame() override;

  double timer = 0;
};

}  // namespace quorvel
