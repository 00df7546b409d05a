#pragma once

#include <deque>

#include "support/client_test.h"

namespace practice {
class World;
}

namespace quorvel {

// The whole client against the practice server's world, on one clock and without sockets, so that a
// run repeats exactly. `server` still records the requests and can push more.
class PracticeTest : public ClientTest {
 protected:
  PracticeTest();
  ~PracticeTest() override;

  // Starts the client, signs in by taps and waits for the hall to fill.
  void SignIn(std::string_view account = "demo");
  // Drops the connection; the client's next attempt succeeds.
  void CutLink();
  // For rigging and for reading the server's figures.
  practice::World& World() { return *world; }

  // Sees every reply and push on its way to the client, and may change it.
  std::function<void(const std::string& route, std::string& json)> onDelivery;

  void BeforeFrame() override;

 private:
  class Link;

  std::unique_ptr<practice::World> world;
  std::unique_ptr<Link> link;
  std::deque<FakeServer::Request> inbound;
  int64_t frames = 0;
};

}  // namespace quorvel
