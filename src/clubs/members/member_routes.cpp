/*
 * Ties the names of the member replies to the panels that show them. The handlers reach their
 * panels through the club root without checking it, because the wrapper added by Listen drops
 * replies while there is no root. After a removal or a change of manager the handlers also request
 * fresh data.
 */
#include "clubs/members/club_member2_top_panel.h"
#include "clubs/members/club_member_info_top_panel.h"
#include "clubs/members/club_member_top_panel.h"
#include "clubs/members/set_club_manager_top_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {
namespace {

void DelMemberCallBack(const Reply& reply) {
  MessageManagerClub::Wait(reply.Text("message"));
  // Success closes the panel, which in turn reloads the managers' member list; otherwise the panel
  // stays open.
  if (reply.Text("success") == "1") ClubManager::clubManager->clubMemberInfoTopPanel->Close();
  ClubManager::SendForClub("c/getClubInfo");
}

void SetManagerCallBack(const Reply& reply) {
  MessageManagerClub::ShowMessage(reply);
  // The managers are requested again whatever the outcome was.
  ClubManager::SendForClub("c/getManager");
}

void ManagerFindCallBack(const Reply& reply) {
  ClubManager::clubManager->clubMemberTopPanel->ManagerFindCallBack(reply);
}

// A filter result replaces the rows of the same list that searches fill.
void SelectFindCallBack(const Reply& reply) {
  ClubManager::clubManager->clubMemberTopPanel->ManagerFindCallBack(reply);
}

void MemberFindCallBack(const Reply& reply) {
  ClubManager::clubManager->clubMember2TopPanel->MemberFindCallBack(reply);
}

void MemberInfoCallBack(const Reply& reply) {
  ClubManager::clubManager->clubMemberInfoTopPanel->MemberInfoCallBack(reply);
}

void GetManagerCallBack(const Reply& reply) {
  ClubManager::clubManager->setClubManagerTopPanel->GetManagerCallBack(reply);
}

}  // namespace

void MessageManagerClub::ListenToMembers() {
  const Route routes[] = {
      {"c/managerFindAll", ManagerFindCallBack}, {"c/managerFind", ManagerFindCallBack},
      {"c/selectFind", SelectFindCallBack},      {"c/memberFindAll", MemberFindCallBack},
      {"c/memberFind", MemberFindCallBack},      {"c/memberInfo", MemberInfoCallBack},
      {"c/delMember", DelMemberCallBack},        {"c/getManager", GetManagerCallBack},
      {"c/setManager", SetManagerCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
