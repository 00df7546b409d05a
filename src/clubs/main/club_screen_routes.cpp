/*
 * Routes the replies for the club screen to the ClubPanel that ClubManager holds. The handlers
 * pass them on unchecked, so the panel deals with missing lists and failures. ListenToClubScreen
 * registers the table.
 */
#include "clubs/main/club_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {
namespace {

// Also serves the request that follows a change of the announcement, not just the panel's own.
void GetGongGaoCallBack(const Reply& reply) {
  ClubManager::clubManager->clubPanel->GetGongGaoCallBack(reply);
}

// A reply does not pass on which club was asked about, so it fills whichever club the panel shows
// at that moment.
void GetClubMatchCallBack(const Reply& reply) {
  ClubManager::clubManager->clubPanel->GetMatchCallBack(reply);
}

void GetClubRecordCallBack(const Reply& reply) {
  ClubManager::clubManager->clubPanel->GetClubRecordCallBack(reply);
}

void GetClubRevenueCallBack(const Reply& reply) {
  ClubManager::clubManager->clubPanel->ShowRevenue(reply);
}

void GetClubRevenueDetailCallBack(const Reply& reply) {
  ClubManager::clubManager->clubPanel->ShowRevenueDetail(reply);
}

}  // namespace

void MessageManagerClub::ListenToClubScreen() {
  const Route routes[] = {
      {"c/getGongGao", GetGongGaoCallBack},
      {"c/getMatch", GetClubMatchCallBack},
      {"c/getClubRecord", GetClubRecordCallBack},
      {"c/getClubRevenue", GetClubRevenueCallBack},
      {"c/getClubRevenueDetail", GetClubRevenueDetailCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
