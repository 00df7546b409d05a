#pragma once

#include "core/shell/popups/base_popup.h"
#include "device/share/social_share.h"

namespace quorvel {

// The share sheet: sends the service's invitation through LINE or Facebook. It needs no club.
class erweimaSharePopup : public BasePopup {
 public:
  void ShowView(Callback<> onComplete = {}) override;

 private:
  void OnCreate() override;
  void BindShare(std::string_view button, SocialShare::Channel channel);
  void ApplyShareButtonVisibility();
};

}  // namespace quorvel
