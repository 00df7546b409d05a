#include "core/shell/http/net_fetch.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/base/strings.h"
#include "table/routes/message_manager_game.h"
#include "table/routes/table_routes.h"

namespace quorvel {
namespace {

void On_GameReview(const Reply& reply) {
  if (reply.RequireInt("success") != 1) return table_reply::ShowDialog(reply);
  const Ref<MessageManagerGame> dispatcher = MessageManagerGame::GetSingleton();
  dispatcher->StartRoutine(dispatcher->DownLoadReviewFile(reply.Text("url")));
}

}  // namespace

Routine MessageManagerGame::DownLoadReviewFile(std::string url) {
  Download download = NetFetch::Text(url);
  const Fetched record = co_await download;
  if (!record) {
    PopupCommon::Show(record.error);
    co_return;
  }
  StaticData::reviewData = Split(record.text, '\n');
  StaticData::isReplay = true;
  StaticFunction::ChangeScene("Game");
}

std::vector<Route> ReplayRoutes() { return {{"g/gameReview", On_GameReview}}; }

}  // namespace quorvel
