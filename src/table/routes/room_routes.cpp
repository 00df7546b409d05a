#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/platform/platform.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/routes/table_routes.h"

namespace quorvel {
namespace {

using namespace table_reply;

void GoToHall() { StaticFunction::ChangeScene("Main"); }

void OnDesktopPlayerEnterRequest(const Reply& reply) {
  if (reply.TextOr("success", "0") != "0") return StaticFunction::ChangeScene("Game");
  StaticData::clubId.clear();  // there is no table to come back from
  Waitting::SafeHide();
  PopupCommon::ShowReply(reply, "无法进入房间", NoMessage::Absent);
}

void Onsendtotal(const Reply& reply) {
  Waitting::SafeHide();
  if (reply.TextOr("success", "0") != "0") return;
  PopupCommon::Show(reply.MessageOr("进入房间失败", NoMessage::Absent), GoToHall);
}

void OnDesktopPlayerLeaveRequest(const Reply& reply) {
  if (!ShowRefusal(reply)) GoToHall();
}

void OnBeOutOfRoom(const Reply& push) { PopupCommon::Show(push.Text("message"), GoToHall); }

void OnRoomTimeOver(const Reply& push) {
  if (!push.Has("message")) return;
  if (push.Has("Roomid")) StaticData::isGameOverShowPanel = push.Text("Roomid");
  PopupCommon::Show(push.Text("message"), GoToHall);
}

void forceToQuit(const Reply&) {
  LoginSession::Clear();
  Platform::Preferences().DeleteAll();
  PopupCommon::Show("您被请出游戏！", [] { StaticFunction::ChangeScene("Login"); });
}

void inRoomCallback(const Reply& push) {
  if (StaticData::selectScene == kGameScene) return;
  NetMngr::Send("g/VMDesktopPlayerEnterRequest", {push.Text("roomID")});
}

void GameMessageNotify(const Reply& push) {
  if (StaticData::selectScene == kGameScene) ShowToast(push);
}

void OnToDealWith(const Reply& push) { StaticFunction::_instance->queue.push_back(push); }

}  // namespace

std::vector<Route> RoomRoutes() {
  return {
      {"g/VMDesktopPlayerEnterRequest", OnDesktopPlayerEnterRequest},
      {"<VMDesktopPlayerEnterNotify>", Ignore},
      {"g/vmSendtoal", Onsendtotal},
      {"<vmRinfoNotify>", WhenReady(&GameManager::setRoomInfo)},
      {"<setStartGameToAll>", WhenReady(&GameUIManager::setNewTime)},
      {"<setRoundDetailToAll>", WhenReady(&GameManager::setNewParam)},
      {"g/VMDesktopPlayerLeaveRequest", OnDesktopPlayerLeaveRequest},
      {"<BeOutOfRoom>", OnBeOutOfRoom},
      {"<RoomTimeOver>", OnRoomTimeOver},
      {"<forceToQuit>", forceToQuit},
      {"<inRoom>", inRoomCallback},
      {"<GameMessageNotify>", GameMessageNotify},
      {"g/getCurrentZhanji", Ignore},
      {"<ToDealWith>", OnToDealWith},
  };
}

}  // namespace quorvel
