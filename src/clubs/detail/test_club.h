#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// A developer's aid: the Q key shows the detail screen with a sample club.
class TestClub : public Component {
 private:
  void OnFrame() override;
};

}  // namespace quorvel
