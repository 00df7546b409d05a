/*
 * Shows the club's icon and name at once, taken from the club detail panel, and requests the QR
 * code after the plane has been added. The reply brings the address of the code's image.
 */
#include "clubs/share/erweima_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/detail/club_info_top_panel.h"
#include "clubs/share/erweima_share_popup.h"
#include "core/net/net_mngr.h"
#include "device/pictures/show_picture.h"
#include "engine/ui/label.h"
#include "uikit/style/shown_text.h"

namespace quorvel {

QUORVEL_COMPONENT(erweimaTopPanel);

void erweimaTopPanel::OnCreate() {
  OnTap("ShareBtn", [] { ClubManager::clubManager->erweimaPopup->ShowView(); });
  OnTap("TitleBar/Back", &erweimaTopPanel::Close);
}

void erweimaTopPanel::OnAddStart() {
  // The detail panel must already hold this club's data, since nothing here requests the icon or
  // the name.
  const ClubInfoTopPanel& detail = *ClubManager::clubManager->clubInfoTopPanel;
  ShowPicture(Child<SpriteGraphic>("Card/Icon"), detail.clubIconUrl);
  Child<Label>("Card/Name")->SetText(TextShownOn(detail.clubName));
}

void erweimaTopPanel::OnAddComplete() { NetMngr::Send("c/getErWeiMa"); }

void erweimaTopPanel::GetErWeiMaCallBack(const Reply& reply) {
  ShowPicture(Child<SpriteGraphic>("Card/Frame/Code"), reply.Text("ImgUrl"));
}

}  // namespace quorvel
