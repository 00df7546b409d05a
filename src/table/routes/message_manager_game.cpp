#include "table/routes/message_manager_game.h"

#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/base/log.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/routes/table_routes.h"

namespace quorvel {

void MessageManagerGame::OnCreate() { _instance = this; }

void MessageManagerGame::MAddListen() {
  if (!NetMngr::G_NetMngr) {
    return LogWarning("[Game] NetMngr 未初始化，跳过协议监听。请从 First 场景 Play。");
  }
  NetMngr::AddListeners(AllTableRoutes());
}

void MessageManagerGame::AddListen() {
  MAddListen();
  onAddListen.Emit();
}

bool MessageManagerGame::IsGameUiReady() {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  return StaticData::selectScene == kGameScene && GameManager::GetSingleton() && screen &&
         screen->HasSeatLayout();
}

void MessageManagerGame::RunWhenGameUiReady(std::function<void()> action) {
  if (!action) return;
  // Those that already wait keep theirs until the next flush.
  if (IsGameUiReady()) return action();
  pendingUiActions.push_back(std::move(action));
}

void MessageManagerGame::OnFrame() {
  FlushPendingUiActions();
  // Until the table's screen is ready.
  if (!pendingUiActions.empty()) WantFrames();
}

void MessageManagerGame::FlushPendingUiActions() {
  while (!pendingUiActions.empty() && IsGameUiReady()) {
    const std::function<void()> action = std::move(pendingUiActions.front());
    pendingUiActions.pop_front();
    action();
  }
}

void MessageManagerGame::SetNetDown() {
  if (reLogin.IsRunning()) return;
  Waitting::SafeShow(Waitting::kReconnecting);
  AddListen();
  const int scene = StaticData::selectScene;
  if (scene != kMainScene && scene != kGameScene) return;

  const Callback<const Reply&> onLogin(
      this, [this, scene](const Reply& reply) { OnSignedInAgain(reply, scene == kGameScene); });
  NetMngr::AddListener("a/QDLogin", onLogin);
  reLogin = StartRoutine(KeepSigningIn());
}

Routine MessageManagerGame::KeepSigningIn() {
  while (true) {
    connecttime -= Clock::Delta();
    if (connecttime <= 0) {
      connecttime = kLoginInterval;
      // A send before the new session key throws, and must not end the loop.
      Guarded("重新登录", [] {
        if (LoginSession::HasMemoryCredentials()) {
          NetMngr::Send("a/QDLogin", LoginSession::BuildLoginArgs());
        }
      });
    }
    co_await NextFrame();
  }
}

void MessageManagerGame::OnSignedInAgain(const Reply& reply, bool atTable) {
  Waitting::SafeHide();
  reLogin.Stop();
  if (reply.Text("success") == "0") {
    return PopupCommon::Show("请重新登录！", [] { StaticFunction::ChangeScene("Login"); });
  }
  if (reply.Has("userName")) StaticData::username = reply.Text("userName");
  if (atTable) NetMngr::Send("g/vmSendtoal");
}

void MessageManagerGame::ForgetAccount() {
  reLogin.Stop();
  pendingUiActions.clear();
  if (StaticFunction::_instance) StaticFunction::_instance->ForgetBuyInRequests();
}

}  // namespace quorvel
