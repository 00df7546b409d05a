#include "table/routes/table_routes.h"

#include "core/shell/popups/popup_common.h"
#include "core/shell/popups/tip.h"
#include "table/game_ui_manager.h"
#include "table/routes/message_manager_game.h"

namespace quorvel {

std::vector<Route> AllTableRoutes() {
  const std::vector<std::vector<Route>> topics = {
      // The table itself.
      RoomRoutes(),
      SeatRoutes(),
      HandRoutes(),
      ReplayRoutes(),

      // The user's controls.
      ActionBarRoutes(),
      BuyInRoutes(),
      ButtonBarRoutes(),
  };
  std::vector<Route> all;
  for (const std::vector<Route>& topic : topics) all.insert(all.end(), topic.begin(), topic.end());
  for (const Feature<GameUIManager>& feature : GameUIManager::features) {
    if (feature.routes) std::ranges::copy(feature.routes(), std::back_inserter(all));
  }
  return all;
}

Transmit::Callback WhenReady(Transmit::Callback handler) {
  return [handler = std::move(handler)](const Reply& reply) {
    if (MessageManagerGame::IsGameUiReady()) handler(reply);
  };
}

Transmit::Callback Deferred(Transmit::Callback handler) {
  return [handler = std::move(handler)](const Reply& reply) {
    MessageManagerGame::GetSingleton()->RunWhenGameUiReady([handler, reply] { handler(reply); });
  };
}

namespace table_reply {

bool ShowRefusal(const Reply& reply) {
  if (reply.Text("success") != "0") return false;
  ShowDialog(reply);
  return true;
}

void ShowDialog(const Reply& reply) { PopupCommon::Show(reply.Text("message")); }

void ShowToast(const Reply& reply) { Tip::Show(reply.Text("message")); }

}  // namespace table_reply
}  // namespace quorvel
