#include "clubs/lists/club_list_panel.h"
#include "clubs/lists/hot_club_top_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {

void MessageManagerClub::ListenToLists() {
  const auto toHotClubs =
      ToScreen(&ClubManager::hotClubTopPanel, &HotClubTopPanel::GetHotClubCallBack);
  const Route routes[] = {
      {"c/getMyClub", ToScreen(&ClubManager::clubListPanel, &ClubListPanel::GetMyClubCallBack)},
      {"c/getHotClub", toHotClubs},
      {"c/getClub", toHotClubs},
      {"c/joinClub", ShowMessage},
  };
  Listen(routes);
}

}  // namespace quorvel
