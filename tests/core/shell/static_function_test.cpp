#include "core/shell/static_function.h"

#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/shell_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ShellTest, SceneCodeChangesBeforeTheSceneLoads) {
  int logins = 0;
  StaticFunction::onEnterLogin.Connect(StaticFunction::_instance, [&] { ++logins; });
  StaticFunction::ChangeScene("Main");
  EXPECT_EQ(StaticData::selectScene, kMainScene);
  EXPECT_EQ(Stage::Get().SceneName(), "Login");
  EXPECT_FALSE(StaticData::isReplay);
  Shot("shell/wait");
  Tap("返回大厅");
  EXPECT_THAT(VisibleTexts(), IsEmpty());

  EnterScene("Login");
  EXPECT_EQ(logins, 1);
  Instantiate("core/shell/shell", Stage::Get().SceneLayer());
  EXPECT_EQ(Stage::Get().Root()->GetAllInChildren<PopupCommon>().size(), 1u);
}

TEST_F(ShellTest, EnteringATableTimesOutOrIsGivenUp) {
  StaticFunction::ChangeScene("Game");
  Wait(11.5);
  Waitting::BeginEnterTimeout(2);
  Wait(3.9);
  EXPECT_THAT(VisibleTexts(), ElementsAre("返回大厅"));
  Wait(0.6);
  EXPECT_THAT(VisibleTexts(), ElementsAre("进入房间超时，请稍后重试", "确定"));
  Tap("确定");
  EXPECT_EQ(StaticData::selectScene, kMainScene);

  StaticFunction::ChangeScene("Game");
  Tap("返回大厅");
  Wait(13);
  EXPECT_EQ(Stage::Get().SceneName(), "Main");
  EXPECT_FALSE(Sees("进入房间超时"));
}

TEST_F(ShellTest, BuyInPromptsComeOneByOneAndSurviveOtherMessages) {
  for (const char* request : {R"({"id":7,"playerName":"小荷","roundName":"夜局","bringCoin":200})",
                              R"({"playerName":"无名"})", R"({"id":"8"})"}) {
    StaticFunction::_instance->queue.push_back(Reply::Parse(request));
  }
  Until("玩家:小荷请求授权带入牌局夜局金币200");
  PopupCommon::Show("别的事");
  Tap("确定");
  Until("玩家:小荷");
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Tap("确定");
  Wait(0.4);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
  Until("玩家:请求授权带入牌局金币");
  Tap("取消");
  Wait(2);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDIsAgreeJoinPai ["7","1"])"));
}

TEST_F(ShellTest, InsuranceMirrorHoldsItsUpdateUntilItIsOn) {
  const Ref<StaticFunction> shell = StaticFunction::_instance;
  std::vector<std::string> applied;
  StaticFunction::syncInsurance = {
      shell, [&](const Reply& data) { applied.push_back(data.Text("odds")); }};
  shell->data = Reply::Parse(R"({"odds":8})");
  Wait(0.1);
  EXPECT_THAT(applied, IsEmpty());
  shell->isSync = true;
  Wait(0.1);
  EXPECT_THAT(applied, ElementsAre("8"));
}

}  // namespace
}  // namespace quorvel
