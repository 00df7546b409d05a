#include "table_features/admin/player_manage_popup.h"

#include "core/net/net_mngr.h"
#include "engine/base/numbers.h"
#include "engine/ui/toggle.h"
#include "table/game_ui_manager.h"
#include "table_features/admin/player_manage_list_popup.h"

namespace quorvel {

QUORVEL_COMPONENT(PlayerManagePopup);

void PlayerManagePopup::OnCreate() {
  noSit = Child<Toggle>("NoSit/Toggle");
  noEnter = Child<Toggle>("NoJoinRoom/Toggle");
  OnTap("backBtn", &PlayerManagePopup::Close);
  OnTap("sureBtn", &PlayerManagePopup::Confirm);
}

void PlayerManagePopup::ShowView(bool forbidSit, bool forbidEntry, std::string userId) {
  ShowView();
  id = std::move(userId);
  noSit->SetOn(forbidSit);
  noEnter->SetOn(forbidEntry);
}

void PlayerManagePopup::Confirm() {
  Close();
  NetMngr::Send("g/managerUser",
                {ParseInt64(id).value_or(0), noSit->IsOn() ? 1 : 0, noEnter->IsOn() ? 1 : 0});
  GameUIManager::GetSingleton()->playerManageListPopup->ShowView();
}

}  // namespace quorvel
