/*
 * Lists the club's managers and leads from the add button to the plain member list in its picking
 * mode.
 */
#include "clubs/members/set_club_manager_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/members/club_member2_top_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(SetClubManagerTopPanel);

void SetClubManagerTopPanel::OnCreate() {
  // Rows get a parent of their own, since clearing the list treats all its children as rows.
  managers.Bind(node, "clubs/members/manager_item", "Viewport/Content/Group/Rows");
  OnTap("Scroll View/Viewport/Content/Group/Add", [] {
    ClubManager::clubManager->clubMember2TopPanel->Open(ClubMember2TopPanel::kManagerPick);
  });
  OnTap("TitleBar/Back", &SetClubManagerTopPanel::Close);
}

void SetClubManagerTopPanel::OnAddStart() {
  managers.Clear();
  ClubManager::SendForClub("c/getManager");
}

}  // namespace quorvel
