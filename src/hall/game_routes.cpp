// The replies for the game list, the entertainment rooms and the create form.
#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "hall/create/create_game_popup.h"
#include "hall/games/hall_bottom_panel.h"
#include "hall/message_manager_main.h"

namespace quorvel {
namespace {

void EnterRoom(const Reply& reply) {
  NetMngr::TrySend("g/VMDesktopPlayerEnterRequest", {reply.TextOr("roomId")});
}

void OnCreateGame(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  if (const Ref<HallManager> hall = HallManager::singleton) {
    hall->createGamePopup->HideView();
    if (hall->createGamePopup->IsForClub()) CreateGamePopup::onClubTableCreated();
  }
  EnterRoom(reply);
}

void OnEnterEntertainmentRoom(const Reply& reply) {
  if (reply.Succeeded()) return EnterRoom(reply);
  Waitting::SafeHide();
  PopupCommon::ShowReply(reply, "无法进入练习桌", NoMessage::Blank);
}

void OnGetEntertainmentTables(const Reply& reply) {
  if (!HallManager::singleton) return;
  HallManager::singleton->hallBottomPanel->ApplyEntertainmentTables(reply);
}

void OnGetGameInfo(const Reply& reply) {
  if (!HallManager::singleton) return;
  const Ref<HallBottomPanel> list = HallManager::singleton->hallBottomPanel;
  reply.Succeeded() ? list->SetHallData(reply) : list->ShowRefusal(reply);
}

}  // namespace

void MessageManagerMain::ListenToGames() {
  const Route routes[] = {
      {"a/QDCreateGame", OnCreateGame},
      {"a/QDCreateErMaHaGame", OnCreateGame},
      {"a/QDCreateShortGame", OnCreateGame},
      {"a/QDEnterEntertainmentRoom", OnEnterEntertainmentRoom},
      {"a/QDGetEntertainmentTables", OnGetEntertainmentTables},
      {"a/QDGetGameInfo", OnGetGameInfo},
      {"a/QDScreenMatch", OnGetGameInfo},
  };
  NetMngr::AddListeners(routes);
}

}  // namespace quorvel
