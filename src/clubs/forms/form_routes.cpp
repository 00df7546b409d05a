/*
 * Routes the replies to the club form requests. ListenToForms hands Listen a table that pairs each
 * request name with a handler, and the handlers find their panel through ClubManager::clubManager
 * when a reply arrives. Some only show the reply's message, some only pass the reply to a panel,
 * and some show the message and then go on to a further step.
 */
#include "clubs/editors/club_update_top_panel.h"
#include "clubs/editors/welcome_member_top_panel.h"
#include "clubs/forms/club_create_top_panel.h"
#include "clubs/forms/club_edit_top_panel.h"
#include "clubs/lists/club_list_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {
namespace {

// The create form and the edit form share one request, so the reply's tagType picks the receiver:
// "0" goes to the create form, any other value to the edit form.
void SetClubTagCallBack(const Reply& reply) {
  const ClubManager& root = *ClubManager::clubManager;
  if (reply.Text("tagType") == "0") return root.clubCreateTopPanel->SetClubTagCallBack(reply);
  root.clubEditTopPanel->SetClubTagCallBack(reply);
}

void CreateClubCallBack(const Reply& reply) {
  MessageManagerClub::ShowMessage(reply);
  // After a failure the form stays open, with only the message shown.
  if (!reply.Succeeded()) return;
  ClubManager& root = *ClubManager::clubManager;
  root.clubCreateTopPanel->Close();
  root.ReturnToClubTab(root.clubListPanel);
}

void SetGongGaoCallBack(const Reply& reply) {
  MessageManagerClub::ShowMessage(reply);
  // Asks for the announcements again, whether or not the change succeeded. The answer comes back
  // through the c/getGongGao route to ClubPanel.
  ClubManager::SendForClub("c/getGongGao");
}

void UpdateClubCallBack(const Reply& reply) {
  MessageManagerClub::ShowMessage(reply);
  // Runs after a failure too: the panel gets the "success" text and must tell the cases apart
  // itself.
  ClubManager::clubManager->clubUpdateTopPanel->UpdateClubCallBack(reply.Text("success"));
}

void GetDiamondCostCallBack(const Reply& reply) {
  ClubManager::clubManager->clubCreateTopPanel->GetDiamondCost(reply);
}

void FixClubInfoCallBack(const Reply& reply) { MessageManagerClub::ShowMessage(reply); }

void GetWelcomeWordCallBack(const Reply& reply) {
  ClubManager::clubManager->welcomeMemberTopPanel->GetWelcomeCallBack(reply);
}

void SetWelcomeWordCallBack(const Reply& reply) { MessageManagerClub::ShowMessage(reply); }

void GetUpdateCostCallBack(const Reply& reply) {
  ClubManager::clubManager->clubUpdateTopPanel->GetUpdateCostCallBack(reply);
}

}  // namespace

void MessageManagerClub::ListenToForms() {
  const Route routes[] = {
      {"c/setClubTag", SetClubTagCallBack},         {"c/getDiamondCost", GetDiamondCostCallBack},
      {"c/createClub", CreateClubCallBack},         {"c/fixClubInfo", FixClubInfoCallBack},
      {"c/setGongGao", SetGongGaoCallBack},         {"c/getWelcome", GetWelcomeWordCallBack},
      {"c/setWelcomeWord", SetWelcomeWordCallBack}, {"c/getUpdateCost", GetUpdateCostCallBack},
      {"c/updateClub", UpdateClubCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
