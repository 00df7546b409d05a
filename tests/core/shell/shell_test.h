#pragma once

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "support/fake_server.h"
#include "support/screen_test.h"

namespace quorvel {

// The client just after its start-up scene, with a "Login", "Main" and "Game" that are empty.
class ShellTest : public ScreenTest {
 protected:
  ShellTest();
  // The connection goes before the server.
  ~ShellTest() override { NetMngr::G_NetMngr->node->Destroy(); }

  void EnterScene(std::string_view name);

  FakeServer server;
};

}  // namespace quorvel
