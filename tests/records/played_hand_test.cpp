#include "records/records_test.h"
#include "support/table_test.h"

namespace quorvel {
namespace {

using PlayedHandTest = WithRecords<TableTest>;

TEST_F(PlayedHandTest, IsFoundInTheRecordsReviewedAndReplayed) {
  using practice::poker::Move;
  EnterRoom({.smallBlind = 5, .seats = 6}, {{2, 300}});
  Dealer().Rig({.button = 2,
                .holes = {{0, "As Ad"}, {2, "Ks Kd"}},
                .board = "3h 8c 9d Jh 4s",
                .moves = {{2, {{Move::kAllIn}}}}});
  SitDown(0, 1000);
  UntilOwnTurn();
  Go("/myturn/genzhu");
  UntilPush("<VMWinner>");
  Go("/SystemBtn");
  Tap("退出牌局");
  Until("快速牌局");

  Open("我的战绩");
  TapFirstRow();
  EXPECT_TRUE(Sees("牌局:周五夜局"));
  Go("本局数据");
  Go("/detail1");
  EXPECT_EQ(TextAt("/Header/Score"), "300");
  EXPECT_THAT(VisibleTexts("/PreFlop"), Contains("全下"));
  Back();

  Go("本局牌谱");
  Go("第1手(盈利最多牌型)");
  Until("牌局回放");
  Until([] { return CardsAt(SeatPart(2, "")) == std::vector<std::string>{"113", "413"}; }, 60);
  Tap("返回大厅");
  Until("快速牌局");
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
