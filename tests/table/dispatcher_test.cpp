#include "app/client.h"
#include "core/net/message_control.h"
#include "core/shell/login_session.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/scene/stage.h"
#include "table/pushed_table_test.h"
#include "table/routes/message_manager_game.h"
#include "table/routes/table_routes.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TableDispatcherTest : public PushedTableTest {
 protected:
  void UntilScene(std::string_view name) {
    Until([name] { return Stage::Get().SceneName() == name; });
  }
  static void Defer(std::function<void()> action) {
    MessageManagerGame::GetSingleton()->RunWhenGameUiReady(std::move(action));
  }
  static bool IsWaiting() { return Waitting::_instance->IsActive(); }
};

TEST_F(TableDispatcherTest, EntersATableAndAsksForItsState) {
  EnterScene("Main");
  Receive("<inRoom>", R"({"roomID":600101})");
  EXPECT_THAT(server.SentTo("g/VMDesktopPlayerEnterRequest"), ElementsAre(R"(["600101"])"));
  Receive("g/VMDesktopPlayerEnterRequest", "[]");
  Until("无法进入房间");
  Tap("确定");

  server.TakeSent();
  Receive("g/VMDesktopPlayerEnterRequest", R"({"success":1})");
  Wait(0.2);
  Receive("<inRoom>", R"({"roomID":600101})");
  EXPECT_THAT(server.SentTo("g/VMDesktopPlayerEnterRequest"), IsEmpty());
  EXPECT_THAT(server.TakeSent(),
              testing::IsSupersetOf({"g/vmSendtoal []", "g/QDGetShareConfig []"}));
  EXPECT_TRUE(IsWaiting());

  Wait(0.5);
  Receive("g/vmSendtoal");
  Until("进入房间失败");
  Tap("确定");
  UntilScene("Main");
}

TEST_F(TableDispatcherTest, GatedPushesAreLostInTheHallAndDeferredOnesWaitBehindAFreshOne) {
  EnterScene("Main");
  Receive("<VMPot>", R"({"potCoin":"77"})");
  Receive("<GameMessageNotify>", R"({"message":"桌上的话"})");
  EXPECT_FALSE(Sees("桌上的话"));
  EXPECT_THAT(TakeComplaints(), IsEmpty());

  Receive("<isWaitAuthor>", R"({"keepTime":"45","message":"已申请带入"})");
  Receive("<isWaitAuthor>", R"({"keepTime":"30","message":"再次申请带入"})");
  EXPECT_FALSE(Sees("已申请带入"));
  // Handled in the table's first frame, with the gate open and before the two that wait.
  server.Push("<isRootAgree>", R"({"agree":"0","message":"房主拒绝了"})");
  StaticFunction::ChangeScene("Game");
  Engine::Get().Step(Clock::kFixedStep);
  Wait(0.2);
  EXPECT_EQ(TextAt("/DaiRuTime/Text"), "29");
  EXPECT_TRUE(Sees("再次申请带入"));
  EXPECT_FALSE(Sees("底池:77"));
}

TEST_F(TableDispatcherTest, BeingSentAwayLeadsToTheRightScene) {
  OpenTable();
  Receive("<RoomTimeOver>", R"({"Roomid":"7"})");
  EXPECT_EQ(StaticData::isGameOverShowPanel, "");
  Receive("<RoomTimeOver>", R"({"Roomid":"8","message":"牌局已结束"})");
  EXPECT_EQ(StaticData::isGameOverShowPanel, "8");
  Tap("确定");
  UntilScene("Main");

  Wait(1);
  Platform::Preferences().SetInt("bg", 2);
  Receive("<forceToQuit>");
  EXPECT_FALSE(LoginSession::HasMemoryCredentials());
  EXPECT_FALSE(Platform::Preferences().HasKey("bg"));
  Until("您被请出游戏！");
  Tap("确定");
  UntilScene("Login");
}

TEST_F(TableDispatcherTest, StandingUpAsksOnlyWhenItWouldFold) {
  OpenTable();
  Receive("g/VMDesktopPlayerCanObRequest", R"({"success":"1"})");
  Until("站起将直接弃牌，是否继续？");
  Tap("取消");
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  Receive("g/VMDesktopPlayerCanObRequest", R"({"success":"0"})");
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/VMDesktopPlayerObRequest []"));
}

TEST_F(TableDispatcherTest, SignsInAgainUntilAnsweredAndThenAsksForTheTable) {
  OpenTable();
  server.hasKey = false;
  server.Push(kNetDown);
  Wait(2.7);
  TakeComplaints();
  server.hasKey = true;
  server.Push(kNetDown);
  Wait(5);
  EXPECT_TRUE(IsWaiting());
  const std::string login = R"(a/QDLogin ["100001","123456","1","0","0"])";
  EXPECT_THAT(server.TakeSent(), ElementsAre(login, login));

  Receive("a/QDLogin", R"({"success":"1","userName":"小荷"})");
  Wait(6);
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/vmSendtoal []"));
  EXPECT_EQ(StaticData::username, "小荷");
  EXPECT_FALSE(IsWaiting());

  server.Push(kNetDown);
  Receive("a/QDLogin", R"({"success":"0"})");
  Until("请重新登录！");
  Tap("确定");
  UntilScene("Login");
}

TEST_F(TableDispatcherTest, InTheHallSigningInAgainOnlyRenamesAndNeedsAPassword) {
  EnterScene("Main");
  server.TakeSent();
  server.Push(kNetDown);
  Wait(2.7);
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDLogin ["100001","123456","1","0","0"])"));
  Receive("a/QDLogin", R"({"success":"1","userName":"阿澄"})");
  Wait(3);
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  EXPECT_EQ(StaticData::username, "阿澄");
  EXPECT_FALSE(IsWaiting());

  LoginSession::Password.clear();
  server.Push(kNetDown);
  Wait(8);
  EXPECT_THAT(server.SentTo("a/QDLogin"), IsEmpty());
  EXPECT_TRUE(IsWaiting());
}

TEST_F(TableDispatcherTest, TheSwitchToLoginEndsTheLoopAndEmptiesBothQueues) {
  EnterScene("Main");
  bool ran = false;
  Defer([&] { ran = true; });
  for (const char* id : {"1", "2"}) Receive("<ToDealWith>", fmt::format(R"({{"id":{}}})", id));
  Until("请求授权带入牌局");
  Tap("取消");
  server.Push(kNetDown);
  Wait(0.1);

  StaticFunction::ChangeScene("Login");
  Wait(0.1);
  server.TakeSent();
  Wait(6);
  EXPECT_THAT(server.SentTo("a/QDLogin"), IsEmpty());
  EXPECT_FALSE(Sees("请求授权带入牌局"));
  OpenTable();
  EXPECT_FALSE(ran);

  server.Push(kNetDown);
  Wait(2.7);
  EXPECT_THAT(server.SentTo("a/QDLogin"), SizeIs(1));
}

TEST_F(TableDispatcherTest, NoRouteIsListedTwice) {
  ConnectFeatures();  // as the client does, for the features' routes
  std::set<std::string_view> names;
  for (const Route& route : AllTableRoutes())
    EXPECT_TRUE(names.insert(route.name).second) << route.name;
}

TEST_F(TableDispatcherTest, NonsenseInTheHandsPushesLeavesTheTableWorking) {
  OpenTable(R"({"gameType":"1","roomPlaycount":"2"})");
  std::vector<Route> routes = SeatRoutes();
  std::ranges::copy(HandRoutes(), std::back_inserter(routes));
  for (const char* value :
       {"-1", "1", "2", "2147483647", "1e99", R"("")", R"("x|../|")", "[null,{}]"}) {
    std::string keys = R"("success":"0")";
    for (const char* key :
         {"netID", "netid", "MyOwnnetID", "keepTime", "time", "type", "cards", "showCard",
          "showAnimation", "opratorMode", "zhuma", "leftMoney", "potCoin", "playCoin", "headURL",
          "playName", "deposit", "money", "dizhu"}) {
      keys += fmt::format(R"(,"{}":{})", key, value);
    }
    const std::string push =
        fmt::format(R"({{{0},"playinfoList":[{{{0}}}],"winnerList":[{{{0}}},7]}})", keys);
    for (const Route& route : routes) Receive(route.name, push);
  }
  Wait(2);
  Receive("<smallRoundEnd>");
  PushSnapshot(0, {Player(0, "我"), Player(1, "林间")});
  Receive("<VMStartGameNotify>", R"({"cards":"114|214","netID":"0|1"})");
  Wait(2);
  EXPECT_THAT(CardsAt("Paicontrol/MyArea"),
              testing::UnorderedElementsAre("114", "214", "99", "99"));
  EXPECT_THAT(CardsAt(SeatPart(1, "others")), SizeIs(4));
}

}  // namespace
}  // namespace quorvel
