/*
 * Sends the two chosen filters and closes without waiting for the reply. The reset button only
 * moves the toggles; nothing is sent until the choice is confirmed.
 */
#include "clubs/members/screen_member_popup.h"

#include "clubs/club_manager.h"
#include "core/net/net_mngr.h"
#include "engine/ui/toggle.h"

namespace quorvel {

QUORVEL_COMPONENT(ScreenMemberPopup);

void ScreenMemberPopup::OnCreate() {
  OnTap("ResetBtn", [this] {
    Child<Toggle>("RecentJoin/Any")->SetOn(true);
    Child<Toggle>("MemberActive/Any")->SetOn(true);
  });
  OnTap("SureBtn", &ScreenMemberPopup::SendScreen);
}

void ScreenMemberPopup::SendScreen() {
  NetMngr::Send("c/selectFind",
                {ClubManager::CurrentClubId(), Choice("RecentJoin"), Choice("MemberActive")});
  Close();
}

std::string ScreenMemberPopup::Choice(std::string_view group) const {
  const int index = Child<ToggleGroup>(group)->SelectedIndex();
  // A negative index means that no toggle is on; otherwise 2 travels as "2".
  return index < 0 ? "" : std::to_string(index);
}

}  // namespace quorvel
