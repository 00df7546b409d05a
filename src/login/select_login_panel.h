#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The splash: the emblem rises, then the account screen slides in. If the user goes back to it, a
// tap brings the account screen again.
class SelectLoginPanel : public BasePlane {
 private:
  void OnCreate() override;
  void OnStart() override;
  void RaiseIcon();
  void ShowAccountScreen();
};

}  // namespace quorvel
