#include "clubs/detail/club_info_top_panel.h"
#include "clubs/detail/diss_club_popup.h"
#include "clubs/gifts/send_meber_diamond_top_panel.h"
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

}  // namespace

void MessageManagerClub::ListenToDetail() {
  using Gifts = SendMeberDiamondTopPanel;
  const auto toDetail = [](auto method) {
    return ToScreen(&ClubManager::clubInfoTopPanel, method);
  };
  const auto toGifts = [](auto method) {
    return ToScreen(&ClubManager::sendMeberDiamondTopPanel, method);
  };
  const Route routes[] = {
      {"c/getClubInfo", toDetail(&ClubInfoTopPanel::GetClubInfoCallBack)},
      {"c/getCoinContent", toDetail(&ClubInfoTopPanel::GetCoinContentCallBack)},
      {"c/getDiamondContent", toDetail(&ClubInfoTopPanel::GetDiamondContentCallBack)},
      {"c/setSendCoin", ShowMessage},
      {"c/setSendDiamond", ShowMessage},
      {"c/setRefuseAndSelf", [](const Reply&) {}},  // the switches already show the new state
      {"c/delGongGao", DelGongGaoCallBack},
      {"c/dissClub", DissClubCallBack},
      {"c/quitClub", QuitClubCallBack},
      {"c/getErWeiMa", ToScreen(&ClubManager::erweimaPanel, &erweimaTopPanel::GetErWeiMaCallBack)},
      {"c/getPlayerDiamondInfo", toGifts(&Gifts::GetMeberDiamondTopCallBack)},
      {"c/sendToPlayerDiamond", toGifts(&Gifts::SendToCallBack)},
      {"c/getPlayerDiamondrecord", toGifts(&Gifts::GetRedcordInfoCallback)},
  };
  Listen(routes);
}

}  // namespace quorvel
