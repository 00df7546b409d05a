#include "clubs/members/club_member2_top_panel.h"
#include "clubs/members/club_member_info_top_panel.h"
#include "clubs/members/club_member_top_panel.h"
#include "clubs/members/set_club_manager_top_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {
namespace {

void DelMemberCallBack(const Reply& reply) {
  MessageManagerClub::Wait(reply.Text("message"));
  if (reply.Text("success") == "1") ClubManager::clubManager->clubMemberInfoTopPanel->Close();
  ClubManager::SendForClub("c/getClubInfo");
}

void SetManagerCallBack(const Reply& reply) {
  MessageManagerClub::ShowMessage(reply);
  ClubManager::SendForClub("c/getManager");
}

}  // namespace

void MessageManagerClub::ListenToMembers() {
  const auto toManagedList =
      ToScreen(&ClubManager::clubMemberTopPanel, &ClubMemberTopPanel::ManagerFindCallBack);
  const auto toPlainList =
      ToScreen(&ClubManager::clubMember2TopPanel, &ClubMember2TopPanel::MemberFindCallBack);
  const Route routes[] = {
      {"c/managerFindAll", toManagedList},
      {"c/managerFind", toManagedList},
      {"c/selectFind", toManagedList},
      {"c/memberFindAll", toPlainList},
      {"c/memberFind", toPlainList},
      {"c/memberInfo",
       ToScreen(&ClubManager::clubMemberInfoTopPanel, &ClubMemberInfoTopPanel::MemberInfoCallBack)},
      {"c/delMember", DelMemberCallBack},
      {"c/getManager",
       ToScreen(&ClubManager::setClubManagerTopPanel, &SetClubManagerTopPanel::GetManagerCallBack)},
      {"c/setManager", SetManagerCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
