/*
 * Lists the owned clubs from ClubListPanel's myList without a request of its own, so the list must
 * be loaded there first.
 */
#include "clubs/lists/my_club_panel.h"

#include "clubs/club_manager.h"
#include "clubs/lists/club_list_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(MyClubPanel);

void MyClubPanel::OnCreate() {
  clubs.Bind(node, "clubs/lists/club_item");
  OnTap("TitleBar/Back", [this] { SetActive(false); });
}

void MyClubPanel::FreshList() { clubs.Show(ClubManager::clubManager->clubListPanel->myList); }

}  // namespace quorvel
