#include "support/client_test.h"

#include "app/client.h"
#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/scene/stage.h"

namespace quorvel {

ClientTest::ClientTest() { Clock::SetWallTime(kStartTime); }

ClientTest::~ClientTest() { Quit(); }

void ClientTest::Quit() {
  const int64_t now = Clock::WallTime();
  RestartEngine();
  Clock::SetWallTime(now);
  StaticData::Reset();
  LoginSession::UserId = LoginSession::Password = "";
  Constants::socketConnected = false;
}

void ClientTest::Start() {
  StartClient();
  Until([] { return Stage::Get().SceneName() == "Login"; });
  Wait(0.1);
}

void ClientTest::EnterScene(std::string_view name) {
  if (Stage::Get().SceneName().empty()) Start();
  LoginSession::Remember("100001", "123456");
  StaticData::ID = "100001";
  StaticData::isReplay = false;
  server.TakeSent();
  StaticFunction::ChangeScene(std::string(name));
  Wait(0.1);
}

void ClientTest::Receive(std::string_view route, std::string_view json) {
  // Messages are handled in order, so a marker behind this one tells when it has been.
  const auto handled = std::make_shared<bool>(false);
  NetMngr::AddListener("Marker", [handled](const Reply&) { *handled = true; });
  server.Push(route, json);
  server.Push("Marker");
  Until([&] { return *handled; }, 60);
}

}  // namespace quorvel
