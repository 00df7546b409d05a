#include "clubs/detail/club_info_top_panel.h"
#include "clubs/detail/diss_club_popup.h"
#include "clubs/lists/club_list_panel.h"
#include "clubs/lists/my_club_panel.h"
#include "clubs/message_manager_club.h"
#include "clubs/share/erweima_top_panel.h"

namespace quorvel {
namespace {

// The club is gone, and with it its detail and the member screens that a removal left beneath.
void LeaveClub(const Reply& reply, const Ref<BasePlane>& list) {
  MessageManagerClub::ShowMessage(reply);
  if (!reply.Succeeded()) return;
  ClubManager& root = *ClubManager::clubManager;
  root.dissClubPopup->HideView();
  root.CloseDetailScreens();
  root.ReturnToClubTab(list);
}

void DissClubCallBack(const Reply& reply) {
  LeaveClub(reply, ClubManager::clubManager->myClubPanel);
}

void QuitClubCallBack(const Reply& reply) {
  LeaveClub(reply, ClubManager::clubManager->clubListPanel);
}

void DelGongGaoCallBack(const Reply& reply) {
  MessageManagerClub::Wait(reply.Text("message"));
  ClubManager::SendForClub("c/getGongGao");
}

void GetClubInfoCallBack(const Reply& reply) {
  ClubManager::clubManager->clubInfoTopPanel->GetClubInfoCallBack(reply);
}

void GetCoinContentCallBack(const Reply& reply) {
  ClubManager::clubManager->clubInfoTopPanel->GetCoinContentCallBack(reply);
}

void GetDiamondContentCallBack(const Reply& reply) {
  ClubManager::clubManager->clubInfoTopPanel->GetDiamondContentCallBack(reply);
}

void SetSendCoinCallBack(const Reply& reply) { MessageManagerClub::ShowMessage(reply); }

void SetSendDiamondCallBack(const Reply& reply) { MessageManagerClub::ShowMessage(reply); }

// The switches already show the new state.
void SetRefuseAndSelfCallBack(const Reply&) {}

void GetErWeiMaCallBack(const Reply& reply) {
  ClubManager::clubManager->erweimaPanel->GetErWeiMaCallBack(reply);
}

}  // namespace

void MessageManagerClub::ListenToDetail() {
  const Route routes[] = {
      {"c/getClubInfo", GetClubInfoCallBack},
      {"c/getCoinContent", GetCoinContentCallBack},
      {"c/getDiamondContent", GetDiamondContentCallBack},
      {"c/setSendCoin", SetSendCoinCallBack},
      {"c/setSendDiamond", SetSendDiamondCallBack},
      {"c/setRefuseAndSelf", SetRefuseAndSelfCallBack},
      {"c/delGongGao", DelGongGaoCallBack},
      {"c/dissClub", DissClubCallBack},
      {"c/quitClub", QuitClubCallBack},
      {"c/getErWeiMa", GetErWeiMaCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
