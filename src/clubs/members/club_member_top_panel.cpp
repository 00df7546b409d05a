/*
 * Requests the club's whole member list once the plane has been added, and a search result when
 * editing of the search field ends. The rows arrive through the reply routes, which also bring the
 * filter popup's result to this list.
 */
#include "clubs/members/club_member_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/members/screen_member_popup.h"
#include "core/net/net_mngr.h"
#include "engine/ui/input_field.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubMemberTopPanel);

void ClubMemberTopPanel::OnCreate() {
  members.Bind(node, "clubs/members/member_item");
  Child<InputField>("Search")->onEndEdit.Connect(this, &ClubMemberTopPanel::OnEndEdit);
  OnTap("TitleBar/Filter", [] { ClubManager::clubManager->screenMemberPopup->ShowView(); });
  OnTap("TitleBar/Back", &ClubMemberTopPanel::Close);
}

void ClubMemberTopPanel::OnAddComplete() { ClubManager::SendForClub("c/managerFindAll"); }

void ClubMemberTopPanel::OnEndEdit(const std::string& text) {
  NetMngr::Send("c/managerFind", {ClubManager::CurrentClubId(), text});
}

}  // namespace quorvel
