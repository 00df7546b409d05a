#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The popup that filters (screens) the game list by blinds, seats and three rules.
class ScreenMatch : public BasePopup {
 public:
  void SendScreen();

 private:
  void OnCreate() override;
  void Reset();
  // The position of the group's choice, or -1.
  int Chosen(std::string_view group) const;
};

}  // namespace quorvel
