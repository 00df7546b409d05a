#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"

namespace practice {
namespace {

using testing::ElementsAre;

TEST(ServerWorld, BadRequestsAreRefusedAndTheServerGoesOn) {
  World world;
  world.On("t/half", [](Request& request) { request.Reply({{"half", request.Int(0, 0, 9) / 2}}); });
  world.On("t/broken", [](Request&) { throw std::logic_error("a bug"); });
  EXPECT_EQ(LocalClient(world).Call("t/half", {4})["message"], "请先登录");

  LocalClient demo(world, "demo");
  for (const char* envelope : {"", "[1]", "{}", R"({"m":5})", "{\"m\":\"\xff\"}"}) {
    world.Receive(demo, envelope);
  }
  EXPECT_EQ(demo.Call("t/unknown")["success"], "0");
  EXPECT_EQ(demo.Call("t/broken")["success"], "0");
  EXPECT_EQ(demo.Call("t/half")["message"], "参数错误");
  for (const Json& argument : {Json("x"), Json(10), Json(1.5), Json(), Json::array({1, 2})}) {
    EXPECT_EQ(demo.Call("t/half", {argument, 0})["message"], "参数错误") << argument;
  }
  EXPECT_EQ(demo.Call("t/half", {"8"}),
            (Json{{"half", 4}, {"success", "1"}, {"message", "操作成功"}}));
}

TEST(ServerClock, RunsActionsInOrderAtTheirOwnTime) {
  Clock clock(0);
  std::vector<UnixMs> times;
  const auto note = [&] { times.push_back(clock.Now()); };
  Timer extended(clock);
  extended.Start(10ms, note);
  extended.Extend(30ms);
  Timer(clock).Start(5ms, note);
  clock.After(20ms, [&] { clock.After(5ms, note); });
  clock.After(101ms, note);

  clock.Advance(100ms);
  EXPECT_THAT(times, ElementsAre(25, 40));
  EXPECT_FALSE(extended.IsRunning());
}

}  // namespace
}  // namespace practice
