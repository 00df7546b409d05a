/*
 * Runs NetMngr in a Stage that is stepped by hand, against a FakeServer or, in the last test, a
 * real loopback socket. Messages wait in a queue and one is handed to its listener in each fixed
 * step, so the tests count steps to say what must have been heard. Sending, listening and adding
 * messages go through static calls.
 */
#include "core/net/net_mngr.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <thread>

#include "core/config/settings.h"
#include "core/net/loopback_server.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"
#include "support/fake_server.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class NetMngrTest : public testing::Test {
 protected:
  Ref<NetMngr> AddManager() { return stage.SceneLayer()->AddChild("Net")->Add<NetMngr>(); }

  void Step(double seconds = Clock::kFixedStep) {
    stage.BeginFrame(seconds);
    stage.Update();
    stage.EndFrame();
  }

  // Declared before the stage, so it outlives the stage and the manager in it.
  FakeServer server;
  Stage stage;
};

TEST_F(NetMngrTest, DispatchesOneMessageAStepInOrder) {
  EXPECT_FALSE(NetMngr::TrySend("a/early"));
  EXPECT_THROW(NetMngr::Send("a/early"), MissingObject);
  const Ref<NetMngr> first = AddManager();
  // A second manager is turned away: Add gives an empty reference and the first stays in place.
  EXPECT_FALSE(AddManager());
  EXPECT_EQ(NetMngr::G_NetMngr, first);
  Step();

  const Route routes[] = {{"<ask>", [](const Reply& reply) {
                             NetMngr::Send("g/answer", {reply.Text("n"), 10});
                           }}};
  NetMngr::AddListeners(routes);
  // The second message has no "n", so its handler throws before it sends. That step yields
  // nothing, and the third message is still handled in the next.
  for (const char* json : {R"({"n":1})", "{}", R"({"n":3})"}) server.Push("<ask>", json);
  Step();
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/answer ["1",10])"));
  Step();
  EXPECT_THAT(server.TakeSent(), ElementsAre());
  Step();
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/answer ["3",10])"));
}

TEST_F(NetMngrTest, ClearedMessagesAndRemovedRoutesReachNoHandler) {
  AddManager();
  std::vector<std::string> heard;
  NetMngr::AddListener("<n>", [&](const Reply& reply) { heard.push_back(reply.Text("byteData")); });
  NetMngr::AddReviewMessage(R"({"m":"<n>"})", "cleared");
  NetMngr::ClearMessage();
  NetMngr::AddReviewMessage(R"({"m":"<n>"})", "heard");
  NetMngr::AddReviewMessage(R"({"m":"<n>"})", "too late");
  Step();
  // The third message is still waiting when its listener goes, so the next step has nobody to give
  // it to.
  NetMngr::RemoveListener("<n>");
  Step();
  EXPECT_THAT(heard, ElementsAre("heard"));
}

TEST_F(NetMngrTest, AMessageFromAnotherThreadWakesTheLoopWhichStepsWhileMessagesWait) {
  AddManager();
  std::vector<std::string> heard;
  NetMngr::AddListener("<n>", [&](const Reply& reply) { heard.push_back(reply.Text("n")); });
  Step();
  stage.MarkDrawn();
  // Infinity means that nothing is due and the loop may sleep until an event comes.
  EXPECT_TRUE(std::isinf(stage.NextWake()));

  Window window(Window::Kind::Software, "");
  window.TakeEvents(0);  // forgets the wakes of earlier messages
  std::jthread receiver([] {
    NetMngr::AddReviewMessage(R"({"m":"<n>","a":{"n":1}})");
    NetMngr::AddReviewMessage(R"({"m":"<n>","a":{"n":2}})");
  });
  // Would wait for the test's time limit if nothing woke it.
  window.TakeEvents(std::numeric_limits<double>::infinity());
  // The first message alone can end the wait, so the join makes sure that both are queued before
  // the steps are counted.
  receiver.join();
  // A frame shorter than the fixed step may hold none.
  Step(Clock::kFixedStep / 4);
  EXPECT_EQ(stage.NextWake(), Clock::Now()) << "while messages wait";
  Step();
  EXPECT_THAT(heard, ElementsAre("1"));
  EXPECT_EQ(stage.NextWake(), Clock::Now()) << "while a message waits";
  Step();
  EXPECT_THAT(heard, ElementsAre("1", "2"));
  EXPECT_TRUE(std::isinf(stage.NextWake()));
}

TEST_F(NetMngrTest, FallsBackToTheSecondAddressAndReconnectsByItself) {
  // Without a factory the manager opens a real connection.
  NetMngr::makeConnection = nullptr;
  LoopbackServer peer;
  // This host cannot be resolved, so the peer is reached through the fallback address, which keeps
  // its default.
  Settings::Current().server = {.host = "no such host", .port = peer.port};
  const Ref<NetMngr> manager = AddManager();
  std::vector<bool> heard;
  // Both handlers record the flag as it stands when they are called, so it must change before the
  // signal is sent.
  NetMngr::onNetDown.Connect(manager, [&] { heard.push_back(Constants::socketConnected); });
  NetMngr::onNetConnected.Connect(manager, [&] { heard.push_back(Constants::socketConnected); });
  const auto stepUntilHeard = [&](size_t count) {
    for (int i = 0; i < 20'000 && heard.size() < count; ++i, usleep(1000)) Step();
  };

  peer.Accept();
  peer.HangUp();
  // The test asks for no reconnect. The new connection needs no second Accept, since the
  // listener's backlog completes it.
  stepUntilHeard(3);
  EXPECT_THAT(heard, ElementsAre(true, false, true));
  // The settings are shared by the whole process, so later tests need the defaults back.
  Settings::Current() = {};
}

}  // namespace
}  // namespace quorvel
