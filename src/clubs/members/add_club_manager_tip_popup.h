#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// Asks before a member is made a manager.
class AddClubManagerTipPopup : public BasePopup {
 public:
  std::string id;

 private:
  void OnCreate() override;
};

}  // namespace quorvel
