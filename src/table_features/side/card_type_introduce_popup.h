#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The rankings of the hands. Nothing on the table opens it yet.
class CardTypeIntroducePopup : public BasePopup {
  void OnCreate() override { OnTap("BackBtn", &CardTypeIntroducePopup::Close); }
};

}  // namespace quorvel
