/*
 * Passes the replies about quota, sending and gift records to the one SendMeberDiamondTopPanel
 * that ClubManager holds. The handlers add no checks or messages of their own, so success and
 * failure are told apart in the panel. ListenToGifts registers the table.
 */
#include "clubs/gifts/send_meber_diamond_top_panel.h"
#include "clubs/message_manager_club.h"

namespace quorvel {
namespace {

void GetPlayerDiamondInfoCallBack(const Reply& reply) {
  ClubManager::clubManager->sendMeberDiamondTopPanel->GetMeberDiamondTopCallBack(reply);
}

void SendToPlayerDiamondCallBack(const Reply& reply) {
  ClubManager::clubManager->sendMeberDiamondTopPanel->SendToCallBack(reply);
}

void GetPlayerDiamondrecordCallBack(const Reply& reply) {
  ClubManager::clubManager->sendMeberDiamondTopPanel->GetRedcordInfoCallback(reply);
}

}  // namespace

void MessageManagerClub::ListenToGifts() {
  const Route routes[] = {
      {"c/getPlayerDiamondInfo", GetPlayerDiamondInfoCallBack},
      {"c/sendToPlayerDiamond", SendToPlayerDiamondCallBack},
      {"c/getPlayerDiamondrecord", GetPlayerDiamondrecordCallBack},
  };
  Listen(routes);
}

}  // namespace quorvel
