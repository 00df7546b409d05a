#include "clubs/share/erweima_share_popup.h"

#include "core/net/net_mngr.h"

namespace quorvel {

QUORVEL_COMPONENT(erweimaSharePopup);

void erweimaSharePopup::OnCreate() {
  OnTap("CancelBtn", &erweimaSharePopup::Close);
  BindShare("Channels/FacebookBtn", SocialShare::Channel::Facebook);
  BindShare("Channels/LineBtn", SocialShare::Channel::Line);
}

void erweimaSharePopup::BindShare(std::string_view button, SocialShare::Channel channel) {
  OnTap(button, [this, channel] {
    if (SocialShare::Share(channel, SocialShare::BuildInviteText(), SocialShare::BuildInviteUrl()))
      Close();
  });
}

void erweimaSharePopup::ShowView(Callback<> onComplete) {
  NetMngr::TrySend("g/QDGetShareConfig");
  BasePopup::ShowView(std::move(onComplete));
  ApplyShareButtonVisibility();
}

void erweimaSharePopup::ApplyShareButtonVisibility() {
  Child("Channels/FacebookBtn")->SetActive(SocialShare::IsFacebookShareAvailable());
  Child("Channels/LineBtn")->SetActive(SocialShare::IsLineShareAvailable());
}

}  // namespace quorvel
