#pragma once

#include <string>

#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Toggle;

// Forbids one user to sit down, or to enter the table.
class PlayerManagePopup : public BasePopup {
 public:
  using BasePopup::ShowView;
  void ShowView(bool forbidSit, bool forbidEntry, std::string userId);

 private:
  void OnCreate() override;
  void Confirm();

  Ref<Toggle> noSit;
  Ref<Toggle> noEnter;
  std::string id;
};

}  // namespace quorvel
