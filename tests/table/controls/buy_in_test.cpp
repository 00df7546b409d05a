#include "core/config/settings.h"
#include "engine/scene/clock.h"
#include "table/controls/controls_test.h"

namespace quorvel {
namespace {

class BuyInTest : public ControlsTest {
 protected:
  void TapFreeSeat() { Tap("/6Persion/3/sit"); }

  void OpenAdOffer() {
    ReceiveRoom("1");
    Receive("<NeedToAddmoney>");
    Wait(0.4);
  }

  void ReceiveAdStart() {
    Receive("g/QDStartEntertainmentAdReward",
            fmt::format(R"({{"success":"1","token":"t","readyAt":"{}","remainingClaims":"-3"}})",
                        Clock::WallTime() + 20'000));
  }
};

TEST_F(BuyInTest, ASeatSendsAnIntegerAndATopUpAText) {
  TapFreeSeat();
  Wait(0.4);
  EXPECT_EQ(TextAt("/takemoney"), "1000");
  EXPECT_EQ(TextAt("/serviceMoney"), "0.5");
  Slide("/jifeipai/Slider", 2);
  EXPECT_EQ(SentBy("确认带入"), "g/VMDesktopPlayerSitdownRequest [3,2000]");

  // While the popup is still closing.
  Receive("<NeedToAddmoney>");
  EXPECT_EQ(SentBy("确认带入"), R"(g/VMAddCoin ["1000"])");
  Wait(0.4);

  TapInMenu("补充记分牌");
  Wait(0.4);
  TapAt({360, 100});
  Wait(0.4);
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/cancelAddMoney []"));
  EXPECT_FALSE(Sees("确认带入"));
}

TEST_F(BuyInTest, ARefusedApprovalAsksForTheBuyInAgain) {
  Receive("g/VMDesktopPlayerSitdownRequest", R"({"success":"1"})");
  Receive("<isWaitAuthor>", R"({"keepTime":"45","netID":"3","message":"请稍候"})");
  EXPECT_EQ(TextAt("/DaiRuTime/Text"), "44");
  Wait(46);
  EXPECT_EQ(TextAt("/DaiRuTime/Text"), "0");
  Receive("<isWaitAuthor>", R"({"keepTime":"abc","netID":"3","message":"请稍候"})");
  EXPECT_EQ(TextAt("/DaiRuTime/Text"), "59");

  Receive("<isRootAgree>", R"({"agree":"0","netID":"3","message":"房主拒绝了"})");
  EXPECT_FALSE(Locate("/DaiRuTime"));
  TapFreeSeat();
  Until("确认带入");
}

TEST_F(BuyInTest, TheRewardCanBeClaimedAfterEveryWait) {
  OpenAdOffer();
  Shot("table/ad_reward");
  EXPECT_EQ(SentBy("打开广告并等待20秒"), "g/QDStartEntertainmentAdReward []");
  ReceiveAdStart();
  EXPECT_THAT(Links(), ElementsAre(Settings::Current().AdLink()));
  EXPECT_TRUE(Sees("广告倒计时 20 秒"));
  EXPECT_TRUE(Sees("本账号剩余广告奖励次数：0"));
  Wait(20);
  EXPECT_EQ(SentBy("领取1500娱乐金币"), R"(g/QDClaimEntertainmentAdReward ["t"])");

  Receive("g/QDClaimEntertainmentAdReward", R"({"success":"0","waitSeconds":"3"})");
  Until("请继续等待广告倒计时完成");
  DismissDialog();
  EXPECT_TRUE(Sees("广告倒计时"));
  Wait(3);
  EXPECT_EQ(SentBy("领取1500娱乐金币"), R"(g/QDClaimEntertainmentAdReward ["t"])");

  Receive("g/QDClaimEntertainmentAdReward", R"({"success":"1","remainingClaims":"4"})");
  Until("已增加1500娱乐金币，不计入钱包，剩余可领取 4 次");
  DismissDialog();
  EXPECT_FALSE(Locate("/jifeipai"));
  EXPECT_FALSE(Locate("/EntertainmentAdFullScreenMask"));
}

TEST_F(BuyInTest, TheCountdownsRunWhileTheLoopSleeps) {
  Receive("g/VMDesktopPlayerSitdownRequest", R"({"success":"1"})");
  Receive("<isWaitAuthor>", R"({"keepTime":"45","netID":"3","message":"请稍候"})");
  Doze(10);
  EXPECT_EQ(TextAt("/DaiRuTime/Text"), "34");
  Receive("<isRootAgree>", R"({"agree":"0","netID":"3","message":"房主拒绝了"})");

  OpenAdOffer();
  SentBy("打开广告并等待20秒");
  ReceiveAdStart();
  Doze(1.5);
  EXPECT_TRUE(Sees("广告倒计时 19 秒"));
  Doze(19);
  EXPECT_TRUE(Sees("领取1500娱乐金币"));
}

TEST_F(BuyInTest, AFailedRewardGoesBackToItsFirstStep) {
  struct Case {
    const char* route;
    const char* reply;
    const char* dialog;
  };
  const Case cases[] = {
      {"g/QDClaimEntertainmentAdReward", R"({"success":"0"})", "娱乐金币领取失败"},
      // Only a missing message gives way to the fallback here.
      {"g/QDClaimEntertainmentAdReward", R"({"success":"0","message":""})", "操作失败，请稍后重试"},
      {"g/QDStartEntertainmentAdReward", R"({"success":"0"})", "广告暂时无法开始"},
      {"g/QDStartEntertainmentAdReward", R"({"success":"1"})", "广告计时初始化失败，请重试"},
      {"g/QDStartEntertainmentAdReward", R"({"success":"1","readyAt":"1"})", "广告暂时无法打开"},
  };
  OpenAdOffer();
  ReceiveAdStart();
  for (const Case& each : cases) {
    Receive(each.route, each.reply);
    Until(each.dialog);
    DismissDialog();
    EXPECT_EQ(SentBy("打开广告并等待20秒"), "g/QDStartEntertainmentAdReward []") << each.dialog;
  }
}

}  // namespace
}  // namespace quorvel
