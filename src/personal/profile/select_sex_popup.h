#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The sheet that sets the user's sex. It stays open until the server has agreed.
class SelectSexPopup : public BasePlane {
 private:
  void OnCreate() override;
};

}  // namespace quorvel
