#pragma once

#include "support/fake_server.h"
#include "support/fake_web.h"
#include "support/screen_test.h"

namespace quorvel {

// The whole client against a server that the test plays: taps and replies in, texts and requests
// out.
class ClientTest : public ScreenTest {
 protected:
  static constexpr int64_t kStartTime = 1'790'000'000'000;

  ClientTest();
  ~ClientTest() override;

  // Starts the client and runs it until the login scene is up.
  void Start();
  // Starts it if need be and goes straight to a scene, as a signed-in user. What the scene asks for
  // is left in `server`.
  void EnterScene(std::string_view name);
  // Hands the client a reply or push, and runs until it has been handled.
  void Receive(std::string_view route, std::string_view json = "{}");
  // Quits, and forgets all that a new process would not know.
  void Quit();

  FakeServer server;
  FakeWeb web;
};

}  // namespace quorvel
