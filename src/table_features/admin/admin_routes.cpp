#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table_features/admin/manager_set_popup.h"
#include "table_features/admin/match_info_popup.h"
#include "table_features/admin/player_info_popup.h"
#include "table_features/admin/player_manage_list_popup.h"
#include "table_features/admin/player_manage_popup.h"
#include "table_features/side/other_panel.h"
#include "table_features/table_features.h"

namespace quorvel {
namespace {

using table_reply::ShowDialog;
using table_reply::ShowToast;

// A success goes to that popup, if the user is still at a table; anything else shows its message.
template <class Popup>
void Deliver(const Reply& reply, Ref<Popup> GameUIManager::*popup,
             void (Popup::*take)(const Reply&)) {
  if (!reply.Succeeded()) return ShowDialog(reply);
  if (const auto screen = GameUIManager::GetSingleton()) (*(*screen.*popup).*take)(reply);
}

void OngetRoundDetail(const Reply& reply) {
  Deliver(reply, &GameUIManager::matchInfoPopup, &MatchInfoPopup::SetData);
}

void OnsetRoundDetail(const Reply& reply) {
  Deliver(reply, &GameUIManager::managerSetPopup, &ManagerSetPopup::Finished);
}

void OngetRoomUserList(const Reply& reply) {
  Deliver(reply, &GameUIManager::playerManageListPopup, &PlayerManageListPopup::SetData);
}

void OngetRoomUserDetails(const Reply& reply) {
  Deliver(reply, &GameUIManager::playerInfoPopup, &PlayerInfoPopup::SetData);
}

void OnGetPaiJuInfo(const Reply& reply) {
  if (reply.Failed()) return ShowDialog(reply);
  if (const auto screen = GameUIManager::GetSingleton())
    screen->managerSetPopup->GetFinished(reply);
}

void OnstopNextGame(const Reply& reply) {
  if (const auto screen = GameUIManager::GetSingleton())
    screen->matchInfoPopup->PauseAnswered(reply);
  ShowDialog(reply);
}

void OnDissolvePaiJu(const Reply& reply) { reply.Failed() ? ShowDialog(reply) : ShowToast(reply); }

void OngetMyInfo(const Reply& reply) {
  if (const auto screen = GameUIManager::GetSingleton())
    screen->otherPanel->GetMyInfoCallBack(reply);
}

}  // namespace

std::vector<Route> AdminRoutes() {
  return {
      {"g/getRoundDetail", OngetRoundDetail},
      {"g/stopNextGame", OnstopNextGame},
      {"<stopNextGame>", ShowDialog},
      {"g/QDDissolvePaiJu", OnDissolvePaiJu},
      {"<DissolvePaiJu>", ShowToast},
      {"g/QDGetPaiJuInfo", OnGetPaiJuInfo},
      {"g/setRoundDetail", OnsetRoundDetail},
      {"g/getRoomUserList", OngetRoomUserList},
      {"g/getRoomUserDetails", OngetRoomUserDetails},
      {"g/managerUser", ShowDialog},
      {"g/getMyInfo", OngetMyInfo},
  };
}

void FindAdminPanels(GameUIManager& table) {
  table.managerSetPopup = table.Child<ManagerSetPopup>("ManagerSetPopup");
  table.playerManageListPopup = table.Child<PlayerManageListPopup>("PlayerManageListPopup");
  table.playerManagePopup = table.Child<PlayerManagePopup>("PlayerManagePopup");
  table.playerInfoPopup = table.Child<PlayerInfoPopup>("PlayerInfoPopup");
  table.matchInfoPopup = table.Child<MatchInfoPopup>("MatchInfoPopup");
}

}  // namespace quorvel
