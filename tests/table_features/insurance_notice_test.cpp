#include "engine/ui/label.h"
#include "table_features/features_test.h"

namespace quorvel {
namespace {

class InsuranceNoticeTest : public FeaturesTest {
 protected:
  void ReceiveBuyer() {
    Receive("<LookInsurance>", R"({"url":"sys_head_02","name":"阿澄","time":"15"})");
  }
  void ReceivePurchase() {
    Receive("<InsuranceLater>", R"({"count":"3","toubaoe":"90","odds":"117"})");
  }
};

TEST_F(InsuranceNoticeTest, TheBuyingNoticeCountsDownWithTheBuyerAndHides) {
  ReceiveBuyer();
  Until("玩家购买保险中14s", 0.3);
  Receive("<SyncInsurance>", R"({"timer":"2.5"})");
  Until("玩家购买保险中2s", 0.3);
  Wait(3);
  EXPECT_FALSE(Locate("/InsuranceInfo"));
}

TEST_F(InsuranceNoticeTest, OutcomesAreToastsOrBriefNotices) {
  Receive("<InsuranceTip>", R"({"type":"3"})");
  Until("多名玩家领先，直接发牌");
  EXPECT_FALSE(Locate("/InsuranceInfo"));
  Wait(2);

  ReceivePurchase();
  Until("已购买3张 outs，投保90，预计赔付117");
  Wait(1.5);
  Receive("<InsuranceTip>",
          R"({"type":"1","url":"sys_head_02","name":"阿澄","dichi":"2400","baofei":"90"})");
  Shot("table_features/insurance_premium", 1.5);
  EXPECT_TRUE(Sees("底池：2400 \n 扣除保费：90"));
  EXPECT_FALSE(Sees("查看保险"));
  Wait(1);
  EXPECT_FALSE(Locate("/InsuranceInfo"));
}

// The buying notice narrows the text for its button; the payout after it has the room back.
TEST_F(InsuranceNoticeTest, APayoutAfterTheBuyingNoticeKeepsToOneLine) {
  ReceiveBuyer();
  Wait(0.5);
  Receive("<InsuranceTip>", R"({"type":"0","url":"sys_head_02","name":"阿澄","odds":"1001"})");
  Wait(0.5);
  const Ref<Node> message = Locate("/InsuranceInfo/Image/message");
  EXPECT_THAT(message->Get<Label>()->Block(message->Size()).Lines(), testing::SizeIs(1));
}

TEST_F(InsuranceNoticeTest, TheNewestPushWins) {
  // While the notice before is shown, and while it is closing.
  for (const double gap : {1.0, 2.1}) {
    ReceivePurchase();
    Wait(gap);
    ReceiveBuyer();
    Wait(3);
    EXPECT_TRUE(Sees("查看保险")) << gap;
  }
  // While it pops in.
  ReceiveBuyer();
  Receive("<cancelInsurance>");
  Wait(0.5);
  EXPECT_FALSE(Locate("/InsuranceInfo") || Locate("/InsuranceInfo_Mask"));
}

TEST_F(InsuranceNoticeTest, TheRulesAskForTheOddsOfTheTablesGame) {
  ReceiveRoom(2);
  Tap("/SystemBtn");
  Tap("保险规则");
  Until("短牌保险规则");
  EXPECT_THAT(SentBy("赔率表"), ElementsAre("g/getInsurancePeiLv [2]"));

  std::string list = R"({"outs":1,"odds":30})";
  for (int outs = 2; outs <= 25; ++outs) list += fmt::format(R"(,{{"outs":{},"odds":0.5}})", outs);
  Receive("g/getInsurancePeiLv", R"({"oddsList":[)" + list + "]}");
  Receive("g/getInsurancePeiLv", R"({"oddsList":[{"outs":1,"odds":24.3}]})");
  EXPECT_THAT(VisibleTexts("/oddsContent/1"), ElementsAre("1", "24.3"));
  EXPECT_THAT(VisibleTexts("/oddsContent/20"), ElementsAre("20", "0.5"));
  EXPECT_THAT(SentBy("规则"), IsEmpty());
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
