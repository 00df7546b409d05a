/*
 * Routes the replies about club lists, search and joining. The panels get the list replies, and a
 * join reply only has its message shown. ListenToLists registers the table.
 */
#include "clubs/lists/club_list_panel.h"
#include "clubs/lists/hot_club_top_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {
namespace {

void GetMyClubCallBack(const Reply& reply) {
  ClubManager::clubManager->clubListPanel->GetMyClubCallBack(reply);
}

void GetHotClubCallBack(const Reply& reply) {
  ClubManager::clubManager->hotClubTopPanel->GetHotClubCallBack(reply);
}

// A search reply takes the same path as the recommendations, so it must carry its clubs in
// "HotClubList" too.
void GetclubCallBack(const Reply& reply) {
  ClubManager::clubManager->hotClubTopPanel->GetHotClubCallBack(reply);
}

void JoinClubCallBack(const Reply& reply) { MessageManagerClub::ShowMessage(reply); }

}  // namespace

void MessageManagerClub::ListenToLists() {
  const Route routes[] = {
      {"c/getMyClub", GetMyClubCallBack},
      {"c/getHotClub", GetHotClubCallBack},
      {"c/getClub", GetclubCallBack},
      {"c/joinClub", JoinClubCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
