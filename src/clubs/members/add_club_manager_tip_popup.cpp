/*
 * Sends the request to make a member manager once the user agrees, then closes without waiting for
 * the reply. The opener must set id first, as the popup has no other way to know the member.
 */
#include "clubs/members/add_club_manager_tip_popup.h"

#include "clubs/club_manager.h"
#include "core/net/net_mngr.h"

namespace quorvel {

QUORVEL_COMPONENT(AddClubManagerTipPopup);

void AddClubManagerTipPopup::OnCreate() {
  OnTap("CancelBtn", &AddClubManagerTipPopup::Close);
  OnTap("SureBtn", [this] {
    NetMngr::Send("c/setManager", {ClubManager::CurrentClubId(), id, "1"});
    Close();
  });
}

}  // namespace quorvel
