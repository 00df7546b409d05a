#pragma once

#include <string>

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

// One player's playing statistics, opened by a tap on the seat.
class PlayerInfoPopup : public BasePopup {
 public:
  using BasePopup::ShowView;
  // It opens blank, and the reply fills it.
  void ShowView(std::string_view userId);
  void SetData(const Reply& player);

 private:
  void OnCreate() override;
  void Manage();

  Reply data;  // null while it is blank
};

}  // namespace quorvel
