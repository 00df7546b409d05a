#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// Filters the member list by when members joined and when they last played.
class ScreenMemberPopup : public BasePopup {
 private:
  void OnCreate() override;
  void SendScreen();
  std::string Choice(std::string_view group) const;
};

}  // namespace quorvel
