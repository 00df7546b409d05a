#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The detail screen's settings: edit, and quit or dissolve.
class DissClubPopup : public BasePopup {
 public:
  void ShowView(Callback<> onComplete = {}) override;

 private:
  void OnCreate() override;
};

}  // namespace quorvel
