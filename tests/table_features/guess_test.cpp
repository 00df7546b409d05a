#include "table_features/features_test.h"

namespace quorvel {
namespace {

class GuessTest : public FeaturesTest {
 protected:
  GuessTest() { Receive("g/guessHandInfo", R"({"peilv":"200|6.3|16","betCoin":"1|5|8|30|99"})"); }

  void Choose() {
    Tap("/Controlbtns/guessBtn");
    Tap("对子");
    Tap("/betCoinContent/1/btn");
  }

  void ExpectNothingChosen() {
    Wait(2);
    Tap("/Controlbtns/guessBtn");
    EXPECT_THAT(SentBy("确认"), IsEmpty());
    Until("请先选一种手牌");
    Tap("取消");
  }
};

TEST_F(GuessTest, ABetNeedsBothChoicesAndCountsInSmallBlinds) {
  Tap("/Controlbtns/guessBtn");
  EXPECT_THAT(VisibleTexts("/betItemContent/1"), ElementsAre("含有A", "倍数×6.3"));
  EXPECT_THAT(VisibleTexts("/betItemContent/4"), ElementsAre("无A无K", "倍数×0"));
  Tap("对子");
  Tap("对子");
  Tap("确认");
  Until("请先选一种手牌");
  Tap("一对A");
  Tap("对子");
  Tap("确认");
  Until("请先选参与额度");
  Tap("/betCoinContent/1/btn");
  EXPECT_THAT(SentBy("确认"), ElementsAre("g/guessBet [2,50]"));

  Receive("g/guessBet", R"({"success":"1","message":"参与成功"})");
  EXPECT_FALSE(Locate("/GuessHandPopup"));
  Tap("/Controlbtns/guessBtn");
  EXPECT_THAT(SentBy("确认"), ElementsAre("g/guessBet [2,50]"));
}

TEST_F(GuessTest, ARefusalAndEverySettlementClearTheChoices) {
  Choose();
  Receive("g/guessBet", R"({"success":"0","message":"筹码不足"})");
  Until("筹码不足");
  ExpectNothingChosen();

  Receive("<VMDesktopPlayerInfo>", R"({"MyOwnnetID":"3","playinfoList":[
      {"netID":"3","id":"100001","playName":"小荷","headURL":"sys_head_01","playCoin":"1500"}]})");
  Choose();
  Tap("取消");
  Receive("<PlayerGuess>", R"({"deskId":"3","coin":"800"})");
  Receive("<PlayerGuess>", R"({"deskId":"77","coin":"1"})");
  EXPECT_TRUE(Sees("800"));
  ExpectNothingChosen();
}

TEST_F(GuessTest, ARefusedSwitchTurnsItselfOff) {
  Tap("/Controlbtns/guessBtn");
  EXPECT_THAT(SentBy("自动续猜"), ElementsAre("g/autoBet [1]"));
  Receive("g/autoBet", R"({"success":"0","message":"请先坐下"})");
  Receive("g/autoBet", R"({"success":"0","message":"请先坐下"})");
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/autoBet [0]"));
}

TEST_F(GuessTest, RecordsArePagedByButtonsAndSlider) {
  EXPECT_THAT(SentBy("/guessCard"), ElementsAre("g/getGuessRecord [1,10]"));
  Receive("g/getGuessRecord", R"({"success":"1","allPage":"5","recordList":[
      {"title":"对子","betCoin":"50","winCoin":"+755"}]})");
  Receive("g/getGuessRecord", R"({"success":"0"})");
  EXPECT_THAT(VisibleTexts("/guessItem"), ElementsAre("对子", "50", "+755"));

  // The drag is no swipe, which would ask for the current record.
  Slide("/GuessRecordPanel/Slider", 4);
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/getGuessRecord [4,10]"));
  EXPECT_THAT(SentBy("/prevPage"), ElementsAre("g/getGuessRecord [3,10]"));
  Tap("返回");
  Tap("/guessCard");
  Receive("g/getGuessRecord", R"({"success":"1","allPage":"0"})");
  EXPECT_TRUE(Sees("1/1") && Sees("暂无猜手记录"));
  EXPECT_THAT(SentBy("/nextPage"), IsEmpty());
}

}  // namespace
}  // namespace quorvel
