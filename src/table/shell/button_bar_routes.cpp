#include "engine/ui/button.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table/shell/now_record_panel.h"

namespace quorvel {
namespace {

void OnOfferLeftCards(const Reply& push) {
  GameUIManager::GetSingleton()->showDashang(push.TextOr("coin"));
}

void OnShowLeftCards(const Reply& reply) {
  if (reply.Has("message")) table_reply::ShowToast(reply);
}

void OnHideLeftCards(const Reply&) { GameUIManager::GetSingleton()->btndashang->SetActive(false); }

void OngetNowRecord(const Reply& reply) {
  GameUIManager::GetSingleton()->nowRecordPanel->GetNowRecordCallBack(reply);
}

}  // namespace

std::vector<Route> ButtonBarRoutes() {
  return {
      {"<showLeftCards>", WhenReady(OnOfferLeftCards)},
      {"g/showLeftCards", OnShowLeftCards},
      {"<HideLeftCards>", OnHideLeftCards},
      {"g/getNowRecord", OngetNowRecord},
  };
}

}  // namespace quorvel
