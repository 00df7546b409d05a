#include "core/shell/popups/popup_common.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table_features/admin/manager_set_popup.h"
#include "table_features/admin/match_info_popup.h"
#include "table_features/admin/player_info_popup.h"
#include "table_features/admin/player_manage_list_popup.h"
#include "table_features/admin/player_manage_popup.h"
#include "table_features/side/other_panel.h"

namespace quorvel {
namespace {

using table_reply::ShowDialog;
using table_reply::ShowToast;

// A success goes to that popup, if the user is still at a table; anything else shows its message.
template <class Popup>
Transmit::Callback OnSuccess(Ref<Popup> GameUIManager::*popup, void (Popup::*take)(const Reply&)) {
  return [popup, take](const Reply& reply) {
    if (!reply.Succeeded()) return PopupCommon::ShowReply(reply);
    if (const auto screen = GameUIManager::GetSingleton()) (*(*screen.*popup).*take)(reply);
  };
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
  using Screen = GameUIManager;
  return {
      {"g/getRoundDetail", OnSuccess(&Screen::matchInfoPopup, &MatchInfoPopup::SetData)},
      {"g/stopNextGame", OnstopNextGame},
      {"<stopNextGame>", ShowDialog},
      {"g/QDDissolvePaiJu", OnDissolvePaiJu},
      {"<DissolvePaiJu>", ShowToast},
      {"g/QDGetPaiJuInfo", OnGetPaiJuInfo},
      {"g/setRoundDetail", OnSuccess(&Screen::managerSetPopup, &ManagerSetPopup::Finished)},
      {"g/getRoomUserList",
       OnSuccess(&Screen::playerManageListPopup, &PlayerManageListPopup::SetData)},
      {"g/getRoomUserDetails", OnSuccess(&Screen::playerInfoPopup, &PlayerInfoPopup::SetData)},
      {"g/managerUser", ShowDialog},
      {"g/getMyInfo", OngetMyInfo},
  };
}

void GameUIManager::FindAdminPanels() {
  managerSetPopup = Child<ManagerSetPopup>("ManagerSetPopup");
  playerManageListPopup = Child<PlayerManageListPopup>("PlayerManageListPopup");
  playerManagePopup = Child<PlayerManagePopup>("PlayerManagePopup");
  playerInfoPopup = Child<PlayerInfoPopup>("PlayerInfoPopup");
  matchInfoPopup = Child<MatchInfoPopup>("MatchInfoPopup");
}

}  // namespace quorvel
