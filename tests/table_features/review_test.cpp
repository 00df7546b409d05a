#include "engine/ui/label.h"
#include "table_features/features_test.h"

namespace quorvel {
namespace {

class HandReviewTest : public FeaturesTest {
 protected:
  void ReceiveHand(std::string_view players, std::string_view board = "202|307|409|111|99") {
    Receive("g/roundReview", fmt::format(R"({{"success":"1","maxPage":"3","totalBaoXian":"0",
                                             "commonCard":"{}","playerList":[{}]}})",
                                         board, players));
  }
};

TEST_F(HandReviewTest, PagesAndViewsAskTheServer) {
  EXPECT_THAT(SentBy("/Controlbtns/review"), ElementsAre("g/roundReview [1,0]"));
  EXPECT_THAT(SentBy("/lastPage"), ElementsAre("g/roundReview [1,0]"));
  ReceiveHand("");
  EXPECT_THAT(SentBy("/prevPage"), IsEmpty());
  EXPECT_THAT(SentBy("/nextPage"), ElementsAre("g/roundReview [2,0]"));
  EXPECT_THAT(SentBy("我的"), ElementsAre("g/roundReview [2,0]", "g/roundReview [2,1]"));
  EXPECT_THAT(SentBy("/lastPage"), ElementsAre("g/roundReview [3,1]"));
  EXPECT_THAT(SentBy("/nextPage"), IsEmpty());
  Until("3/3");
  Tap("关闭");
  EXPECT_THAT(SentBy("/Controlbtns/review"), ElementsAre("g/roundReview [1,1]"));

  Receive("g/roundReview", R"({"success":"0"})");
  EXPECT_THAT(CardsAt(Locate("/commonCardItem")), ElementsAre("99", "99", "99", "99", "99"));
  EXPECT_TRUE(Sees("暂无牌谱"));
  Shot("table_features/review_empty");
}

TEST_F(HandReviewTest, ARowShowsTheStreetsThatItsPlayerReached) {
  Tap("/Controlbtns/review");
  ReceiveHand(R"({"name":"没有座位"},
      {"type":"1","name":"老周","card":"114|414|101|102","score":"-50","cardType":"一对",
       "baoxian":"300","baoxian2":"0","ops":[{"opType":"1","type":"1","score":"40"},
       {"opType":"1","type":"2","score":"80"},{"opType":"2","type":"0","score":"5"}]})");
  EXPECT_FALSE(Sees("没有座位"));
  EXPECT_THAT(CardsAt(Locate("/commonCardItem")), ElementsAre("202", "307", "409", "111"));
  EXPECT_THAT(VisibleTexts("/gameReviewItem"),
              ElementsAre("大盲", "老周", "一对", "-50", "跟注80", "弃牌5", "投保:300"));
  EXPECT_EQ(TextAt("/gameReviewItem/baoxian2"), "投保:300");
  EXPECT_EQ(Locate("/winorlose")->Get<Label>()->GetColor(), (Color{0, 1, 0}));
  EXPECT_THAT(CardsAt(Locate("/gameReviewItem")),
              ElementsAre("114", "414", "202", "307", "409", "111"));

  ReceiveRoom(1);
  ReceiveHand(R"({"type":"0","name":"Mia","card":"114|414|102|103","score":"x","ops":[
      {"opType":"1","type":"0","score":"10"},{"opType":"2","type":"1","score":"40"}]})");
  EXPECT_THAT(VisibleTexts("/gameReviewItem"), ElementsAre("小盲", "Mia", "x", "弃牌10"));
  EXPECT_THAT(CardsAt(Locate("/gameReviewItem")), ElementsAre("99", "99", "99", "99"));

  // Missing codes are hidden cards.
  ReceiveHand(R"({"type":"2","name":"北辰","card":"114","ops":[{"opType":"1"},{"opType":"2"},
      {"opType":"3"}]})",
              "202");
  EXPECT_THAT(CardsAt(Locate("/gameReviewItem")),
              ElementsAre("114", "99", "99", "99", "202", "99", "99", "99", "99"));
}

TEST_F(HandReviewTest, OnlyEntertainmentRoomsOfferTheReviewAfterAHand) {
  Receive("<smallRoundEnd>");
  EXPECT_FALSE(Sees("查看牌谱"));

  ReceiveRoom(0, 1);
  Receive("<smallRoundEnd>", R"({"tip":"好牌"})");
  EXPECT_TRUE(Sees("好牌"));
  Wait(6);
  Receive("<smallRoundEnd>");
  Wait(6);
  EXPECT_THAT(VisibleTexts("/HandPaiPuEntry"),
              ElementsAre("本手结束，可看牌谱", "关闭", "查看牌谱"));
  Shot("table_features/hand_over_bar");
  EXPECT_FALSE(Sees("趣味猜手"));
  Wait(4);
  EXPECT_TRUE(Sees("趣味猜手"));
  EXPECT_FALSE(Sees("查看牌谱"));

  Receive("<smallRoundEnd>");
  Receive("<VMStartGameNotify>", R"({"cards":"114|414","netID":"0|1"})");
  EXPECT_FALSE(Sees("查看牌谱"));

  Receive("<smallRoundEnd>");
  EXPECT_THAT(SentBy("查看牌谱"), ElementsAre("g/roundReview [1,0]"));
  Receive("<smallRoundEnd>");
  EXPECT_FALSE(Sees("查看牌谱"));

  // The bar may go with its table.
  Tap("/GameReviewPanel/cancelBtn");
  Receive("<smallRoundEnd>");
  EnterTable();
  EXPECT_TRUE(Sees("趣味猜手"));
}

}  // namespace
}  // namespace quorvel
