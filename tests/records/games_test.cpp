#include "core/shell/static_data.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "records/common/record_texts.h"
#include "records/records_test.h"

namespace quorvel {
namespace {

TEST(RecordTextsTest, ShortenWhatParsesAndKeepTheRest) {
  EXPECT_EQ(DayText("2024-12-31 23:59:59"), "12月31日");
  EXPECT_EQ(ClockText("2024-12-31 23:59:59"), "23:59");
  EXPECT_EQ(DayAndClockText("2024-05-08 14:30:00"), "05/08/14:30");
  for (const char* odd : {"", "昨天", "2024-05-08", "2024-05 14:30:00", "a-b-c d:e:f"}) {
    EXPECT_EQ(DayText(odd), odd);
    EXPECT_EQ(ClockText(odd), "");
    EXPECT_EQ(DayAndClockText(odd), odd);
  }
  EXPECT_EQ(DecimalText("3.0"), "3");
  EXPECT_EQ(PercentText("0.333"), "33.3%");
  EXPECT_EQ(PercentText("n/a"), "n/a");
  EXPECT_EQ(ShareText(5, 8), "62%");
  EXPECT_EQ(ShareText(3, 8), "38%");
  EXPECT_EQ(ShareText(3, 0), "0%");
}

TEST_F(RecordsTest, TheGameListSwipesOnlyWhileItIsOnTop) {
  const auto swipe = [this](float by) {
    server.TakeSent();
    const Vec2 from = Stage::Get().Root()->CanvasRect().Center();
    Point(InputEvent::Type::Press, from);
    Point(InputEvent::Type::Move, from + Vec2{by, 0});
    Point(InputEvent::Type::Release, from + Vec2{by, 0});
    return server.TakeSent();
  };
  Open("我的战绩");
  Succeed("g/QDGetGameRecordTotal", R"("allPage":"x","profit":"?","GameRecordLog":[
      {"id":7,"deskName":"夜场","date":"昨天","score":"n/a"}])");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"昨天", "n/a", "?"}));
  EXPECT_THAT(swipe(-200), IsEmpty());
  PullForMore();
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  EXPECT_THAT(swipe(200), ElementsAre(R"(g/QDGetGameRecordTotal ["7",1,10])"));

  Go("夜场");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGetGameRecordDetail ["7"])"));
  EXPECT_THAT(swipe(200), IsEmpty());
  Back();
  EXPECT_THAT(swipe(200), ElementsAre(R"(g/QDGetGameRecordTotal ["30",1,10])"));
  Back();
  EXPECT_THAT(swipe(-200), IsEmpty());
}

TEST_F(RecordsTest, ARefusedPageIsAskedForAgain) {
  Open("我的战绩");
  Succeed("g/QDGetGameRecordTotal", R"("allPage":3,"GameRecordLog":[{"deskName":"夜场"}])");
  PullForMore();
  Receive("g/QDGetGameRecordTotal", R"({"success":"0","message":"服务器忙"})");
  Until("服务器忙");
  Go("确定");
  PullForMore();
  EXPECT_THAT(server.SentTo("g/QDGetGameRecordTotal"),
              ElementsAre(R"(["1",1,10])", R"(["1",2,10])", R"(["1",2,10])"));
  EXPECT_TRUE(Sees("夜场"));
}

class FinishedGameTest : public RecordsTest {
 protected:
  FinishedGameTest() {
    StaticData::isGameOverShowPanel = "123";
    EnterScene("Main");
    Wait(0.6);
  }

  int ShownCards(std::string_view row) const {
    return std::ranges::count_if(Locate(row)->Children(),
                                 [](const Ref<Node>& card) { return card->IsActive(); });
  }
};

TEST_F(FinishedGameTest, OpensOnceWhenATablesTimeRanOut) {
  EXPECT_THAT(server.SentTo("g/QDGetGameRecordDetail"), ElementsAre(R"(["123"])"));
  Receive("g/QDGetGameRecordDetail", R"({"success":"0","message":"没有记录"})");
  EnterScene("Main");
  Wait(0.6);
  EXPECT_FALSE(Sees("战绩详情"));
}

TEST_F(FinishedGameTest, OnlyTheHighlightsThatExistOpenAReview) {
  Succeed("g/QDGetGameRecordDetail", R"("GameRecordDetailLog":[])");
  Shot("records/detail_empty");
  Go("本局数据");
  Succeed("g/QDGetGameData", R"("jiJin":"3.0","shouShu":12,"ruChi":"x","list":[
      {"type":4,"id":"44","score":-9,"pai":"102|103|104|105"},{"type":9,"id":"1"}])");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"激进度:3", "手数:12", "-9"}));
  EXPECT_EQ(ShownCards("/detail4/Pai"), 4);
  EXPECT_EQ(ShownCards("/detail2/Pai"), 2);
  EXPECT_FALSE(Locate("/detail2")->Get<Button>()->IsInteractable());
  Shot("records/detail_figures_sparse");
  server.TakeSent();
  Go("/detail4");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGamePaiReview ["44"])"));

  Back();
  Go("本局牌谱");
  Succeed("g/QDGamePai", R"("shoushu":0,"GamePaiData":[])");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"共0手", "暂无牌谱"}));
  EXPECT_FALSE(Sees("点击一手牌观看回放")) << "no hand to tap";
  Shot("records/game_hands_empty");
}

TEST_F(FinishedGameTest, AReviewIsRebuiltFromEachReply) {
  Go("本局数据");
  Succeed("g/QDGetGameData", R"("list":[{"type":1,"id":"44"}])");
  Go("/detail1");
  Succeed("g/QDGamePaiReview", R"("currPai":"102","fanPai":"105|106","zhuanPai":"","hePai":"",
      "operation":[{"type":1,"op":1,"name":"甲","chouma":1},{"type":1,"op":2,"name":"乙","chouma":2},
                   {"type":1,"op":7,"name":"丙","chouma":4},{"type":7,"op":1,"name":"丁"}],
      "insurance":[{"type":1,"mvpPlayer":"甲","failPlayers":[{"failPlayer":"A"},{"failPlayer":"B"}]},
                   {"type":2,"mvpPlayer":"乙"},{"type":4}])");
  EXPECT_THAT(VisibleTexts("/Blinds"),
              ElementsAre("盲注", "甲", "小盲注", "1", "乙", "大盲注", "2", "丙", "Straddle", "4"));
  EXPECT_FALSE(Sees("丁"));
  EXPECT_EQ(ShownCards("/Header/Cards"), 1);
  EXPECT_EQ(ShownCards("/Flop/Title/Cards"), 2);
  const Ref<Node> content = Locate("/Review/Viewport/Content");
  EXPECT_EQ(content->ChildCount(), 10);
  EXPECT_EQ(content->ChildAt(4)->ChildAt(2)->Child<Label>("Name")->Text(), "落后玩家:B");
  EXPECT_EQ(content->ChildAt(6)->Name(), "BaoXian");
  EXPECT_TRUE(Locate("/Settlement/Title"));
  EXPECT_EQ(Locate("/Settlement")->ChildCount(), 1);

  // Every section keeps its title, whatever the hand reached.
  Succeed("g/QDGamePaiReview", R"("fanPai":"")");
  EXPECT_EQ(content->ChildCount(), 8);
  EXPECT_THAT(VisibleTexts("/Review"),
              ElementsAre("座位", "盲注", "翻牌前", "翻牌", "转牌", "河牌", "摊牌", "结算"));
  EXPECT_EQ(ShownCards("/Flop/Title/Cards"), 0);
}

TEST_F(PracticeRecordsTest, FromTheGamesDownToOneHand) {
  SignIn();
  Open("我的战绩");
  Shot("records/games");
  PullForMore();
  EXPECT_EQ(List()->DataLength(), 20);
  Go("7日");
  EXPECT_EQ(List()->DataLength(), 10);

  Shot("records/games_week");
  Go("奥马哈练习局");
  Go("本局数据");
  Shot("records/detail_figures_omaha", 2);
  Go("本局牌谱");
  Shot("records/game_hands_omaha");
  Back();
  Back();

  Tap("100局");
  Wait(0.2);
  TapFirstRow();
  Until("牌局:江南晚场");
  Shot("records/detail");
  Go("本局数据");
  Shot("records/detail_figures", 2);
  Go("/detail1");
  EXPECT_EQ(TextAt("/Header"), "盈利最多手牌");
  Shot("records/review");
  ScrollTo("赔付");
  Shot("records/review_insurance");
  Back();
  Go("/detail3");
  EXPECT_TRUE(Locate("/Flop"));
  EXPECT_FALSE(Locate("/Flop/Title/Cards/0"));
  Shot("records/review_before_flop");
  ScrollTo("结算");
  Shot("records/review_before_flop_end");
  Back();
  Go("本局牌谱");
  EXPECT_TRUE(Sees("第1手"));
  Shot("records/game_hands");
}

}  // namespace
}  // namespace quorvel
