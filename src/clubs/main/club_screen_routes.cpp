#include "clubs/main/club_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {

void MessageManagerClub::ListenToClubScreen() {
  const auto to = [](auto method) { return ToScreen(&ClubManager::clubPanel, method); };
  const Route routes[] = {
      {"c/getGongGao", to(&ClubPanel::GetGongGaoCallBack)},
      {"c/getMatch", to(&ClubPanel::GetMatchCallBack)},
      {"c/getClubRecord", to(&ClubPanel::GetClubRecordCallBack)},
      {"c/getClubRevenue", to(&ClubPanel::ShowRevenue)},
      {"c/getClubRevenueDetail", to(&ClubPanel::ShowRevenueDetail)},
  };
  Listen(routes);
}

}  // namespace quorvel
