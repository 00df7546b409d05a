#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The table menu, shown and hidden with SetActive. Everyone gets every entry: the server refuses
// what a user may not do.
class PopupTopleftPanel : public BasePopup {
 private:
  void OnCreate() override;
  // The entry hides the menu and then acts.
  void AddEntry(std::string_view path, std::function<void()> action);
};

}  // namespace quorvel
