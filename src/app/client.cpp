#include "app/client.h"

#include "clubs/club_manager.h"
#include "clubs/message_manager_club.h"
#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/scenes/first.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "device/location/get_gps.h"
#include "device/status/show_bar.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "hall/message_manager_main.h"
#include "login/message_manager_login.h"
#include "table/routes/message_manager_game.h"

namespace quorvel {
namespace {

void DefineScene(const char* name, const char* templatePath) {
  Stage::Get().DefineScene(name, [templatePath](const Ref<Node>& parent) {
    try {
      Instantiate(templatePath, parent);
    } catch (const BadFile& mistake) {
      Engine::Get().Abort(mistake.what());
    }
  });
}

// `run` owns the connections, which end when the stage does.
void ConnectDevice(const Ref<Node>& run) {
  run->AddChild("GetGPS")->Add<GetGPS>();
  First::onPrepareDisplay.Connect(
      run, [] { ShowBar::SetStatusBarState(ShowBar::States::TranslucentOverContent); });
  LoginSession::sharedPosition = []() -> std::optional<Coordinates> {
    if (!GetGPS::HasGpsConsent() || !GetGPS::instance) return std::nullopt;
    return Coordinates{.longitude = GetGPS::instance->GetLongitude(),
                       .latitude = GetGPS::instance->GetLatitude()};
  };
}

void ConnectNetwork(const Ref<Node>& run) {
  run->Add<MessageManagerLogin>();
  const Ref<MessageManagerGame> table = run->Add<MessageManagerGame>();
  MessageManagerGame::onAddListen.Connect(run, [] { MessageManagerClub::AddListen(); });
  MessageManagerGame::onAddListen.Connect(run, [] { MessageManagerMain::AddListen(); });
  MessageManagerGame::onAddListen.Connect(run, [] { MessageManagerLogin::AddListen(); });
  StaticFunction::onEnterLogin.Connect(run, [table] {
    table->ForgetAccount();
    MessageManagerMain::ForgetAccount();
    MessageManagerGame::AddListen();
  });
  NetMngr::onNetDown.Connect(run, [table] {
    if (StaticData::selectScene == kNoScene) return;
    if (StaticData::selectScene == kLoginScene) return Waitting::SafeShow(Waitting::kReconnecting);
    table->SetNetDown();
  });
  NetMngr::onNetConnected.Connect(run, [] {
    if (StaticData::selectScene == kLoginScene) Waitting::SafeHide();
  });
}

}  // namespace

void StartClient() {
  DefineScene("First", "core/shell/first");
  DefineScene("Login", "login/login");
  DefineScene("Main", "hall/main");
  DefineScene("Game", "table/game");

  const Ref<Node> run = Stage::Get().PersistentLayer()->AddChild("Client");
  ConnectDevice(run);
  ConnectNetwork(run);
  PlaneManager::closeClubScreen = ClubManager::CloseClubScreen;
  Stage::Get().LoadScene("First");
}

}  // namespace quorvel
