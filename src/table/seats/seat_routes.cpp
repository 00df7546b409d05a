#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "table/actions/my_controller.h"
#include "table/buy_in/myjifeipai.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/routes/message_manager_game.h"
#include "table/routes/table_routes.h"
#include "table/shell/popup_topleft_panel.h"

namespace quorvel {
namespace {

using namespace table_reply;

Ref<MyController> ActionBar() { return GameUIManager::GetSingleton()->_myController; }

void OpenTopUp() { GameUIManager::GetSingleton()->_mjifenpai->Open(myjifeipai::kTopUp); }

void OnDesktopPlayerSitdownRequest(const Reply& reply) {
  if (ShowRefusal(reply)) return;
  if (reply.Is("success", "2")) return PopupCommon::Show(reply.Text("message"), OpenTopUp);
  GameManager::GetSingleton()->roomFirstGetIn = false;
  if (reply.Has("leftMoney")) StaticData::gold = reply.RequireInt("leftMoney");
}

void StandUp() {
  NetMngr::Send("g/VMDesktopPlayerObRequest");
  GameUIManager::GetSingleton()->ptopleftpanel->SetActive(false);
}

void VMDesktopPlayerCanObRequestCallback(const Reply& reply) {
  if (reply.Text("success") != "1") return StandUp();
  PopupCommon::Confirm("站起将直接弃牌，是否继续？", StandUp);
}

void OnDesktopPlayerObRequest(const Reply& reply) {
  ShowToast(reply);
  if (!reply.Succeeded()) return;
  GameManager::GetSingleton()->mysleftLeave();
  if (MessageManagerGame::IsGameUiReady()) ActionBar()->CloseFoldQuestion();
}

void HideBackPanel() { GameUIManager::GetSingleton()->backGameTrans->SetActive(false); }

void OnBeOutOfDesk(const Reply& push) {
  ShowToast(push);
  if (!MessageManagerGame::IsGameUiReady()) return;
  GameUIManager::GetSingleton()->setAllSeatEmpty();
  HideBackPanel();
  ActionBar()->CloseFoldQuestion();
}

void OnDesktopPlayerReturnRequest(const Reply& reply) {
  if (!ShowRefusal(reply) && MessageManagerGame::IsGameUiReady()) HideBackPanel();
}

}  // namespace

std::vector<Route> SeatRoutes() {
  return {
      {"g/VMDesktopPlayerSitdownRequest", OnDesktopPlayerSitdownRequest},
      {"<VMDesktopPlayerInfo>", WhenReady(&GameManager::setPlayInfo)},
      {"<VMDesktopPlayerInfoToOthers>", WhenReady(&GameManager::setOthersInfo)},
      {"<VMDesktopPlayerLeaveNotify>", WhenReady(&GameManager::ResponseLeave)},
      {"<VMDesktopPlayerObNotify>", WhenReady(&GameManager::ResponseLeave)},
      {"g/VMDesktopPlayerCanObRequest", VMDesktopPlayerCanObRequestCallback},
      {"g/VMDesktopPlayerObRequest", OnDesktopPlayerObRequest},
      {"<BeOutOfDesk>", OnBeOutOfDesk},
      {"g/startUpKeeySeat", ShowToast},
      {"<VMDesktopPlayerWaitWhileNotify>", WhenReady(&GameManager::KeeySomeoneSeat)},
      {"g/VMDesktopPlayerReturnRequest", OnDesktopPlayerReturnRequest},
      {"<VMDesktopPlayerReturnNotify>", WhenReady(&GameManager::BackToSeat)},
      {"g/tuoGuan", ShowRefusal},
      {"<tuoGuan>", WhenReady(&GameManager::TuoGuan)},
      {"<VMDesktopBankerInfo>", WhenReady(&GameManager::setZhuangInfo)},
      {"<VMAddColdTime>", WhenReady(&GameUIManager::SomeOneAddTime)},
  };
}

}  // namespace quorvel
