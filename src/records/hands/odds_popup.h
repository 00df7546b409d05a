#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The filter's caption for a least pot of so many blinds, with markup.
std::string OddsText(int blinds);

// Chooses the least pot of the hand records.
class OddsPopup : public BasePopup {
 private:
  void OnCreate() override;
  int ChosenBlinds() const;
  void ShowChoice();
  void Confirm();
};

}  // namespace quorvel
