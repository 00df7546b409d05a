#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// The root of the start-up scene, which moves on to "Login" at once.
class First : public Component {
 public:
  // The status bar is made translucent here.
  static inline Signal<> onPrepareDisplay;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace quorvel
