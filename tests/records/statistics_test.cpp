#include "records/records_test.h"

namespace quorvel {
namespace {

TEST_F(RecordsTest, LaterPagesOfHandsCarryTheFilterOfTheFirst) {
  const auto answerAndPull = [this] {
    Succeed("g/QDGetMyPaiData", R"("allPage":5,"PaiData":[{"info":"一手"}])");
    PullForMore();
  };
  Open("我的牌谱");
  Go("/Bottom/Filter");
  Go("确定");
  Go("/Bottom/Filter");
  Slide("/Odds", 3);
  Go("确定");
  EXPECT_TRUE(Sees("仅显示大于 30 倍盲注"));
  answerAndPull();
  Tap("/Bottom/Switch");
  answerAndPull();
  Go("/Bottom/Filter");
  Slide("/Odds", 9);
  Go("取消");
  Tap("/Bottom/Switch");
  EXPECT_THAT(server.SentTo("g/QDGetMyPaiData"),
              ElementsAre("[1,10,-1]", "[1,10,1]", "[1,10,30]", "[2,10,30]", "[1,10,-1]",
                          "[2,10,-1]", "[1,10,30]"));
}

TEST_F(RecordsTest, OpponentsStartFromPageOneWheneverTheirTabIsSelected) {
  constexpr const char* kPage = R"("allPage":3,"opponents":[{"playerName":"甲","playerShuCount":8,
      "playerWinCount":3,"playerFailCount":5,"playerScore":20}])";
  Open("我的数据");
  Tap("对手");
  Succeed("g/QDGetOpponentInfo", kPage);
  EXPECT_THAT(VisibleTexts("/List"), ElementsAre("甲", "8", "5", "3", "20"));
  PullForMore();
  Succeed("g/QDGetOpponentInfo", kPage);
  Tap("概况");
  Tap("30日");
  server.TakeSent();
  Tap("对手");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGetOpponentInfo ["1",1,10])"));
  Succeed("g/QDGetOpponentInfo", kPage);
  EXPECT_EQ(List()->DataLength(), 1);

  Back();
  Open("我的数据");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGetMyselfInfo ["1"])"));
  EXPECT_TRUE(Sees("激进度"));
}

TEST_F(RecordsTest, StatisticsShowSharesAndSurviveOddValues) {
  Open("我的数据");
  Tap("All-in");
  Succeed("g/QDGetAllinInfo", R"("allinShu":8,"allinWin":5,"allinFail":"?")");
  EXPECT_THAT(VisibleTexts("/Bars"),
              ElementsAre("手数", "8", "Allin", "获胜", "5", "62%", "失利", "?", "0%"));

  Tap("牌型");
  std::string groups = R"({"count":120,"win":45,"winCount":0.375,"score":-20})";
  for (int i = 0; i < 30; ++i) groups += ",{}";
  Succeed("g/QDGetPaiData", R"("PaiData":[)" + groups + "]");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"120(获胜45)", "37.5%", "-20"}));
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(PracticeRecordsTest, StatisticsAndHandsComeFromThePlayedGames) {
  SignIn();
  Open("我的数据");
  Tap("30日");
  Shot("records/statistics", 2.5);
  EXPECT_NE(TextAt("/shoushu/Value"), "0");
  Go("对手");
  Go("30日");
  Shot("records/opponents");
  PullForMore();
  EXPECT_EQ(List()->DataLength(), 20);
  Go("All-in");
  Shot("records/all_in", 1);
  Go("牌型");
  Shot("records/hand_groups");
  Back();

  Open("我的牌谱");
  Shot("records/hands");
  const ListRows unfiltered = List()->GetDatas();
  Go("/Bottom/Filter");
  Slide("/Odds", 8);
  Shot("records/hands_filter");
  Go("确定");
  EXPECT_NE(List()->GetDatas().back().Text("ID"), unfiltered.back().Text("ID"));
}

}  // namespace
}  // namespace quorvel
