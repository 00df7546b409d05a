#include <fmt/core.h>

#include "core/net/reply.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/static_function.h"
#include "table_features/features_test.h"
#include "table_features/insurance/insurance_rules.h"

namespace quorvel {
namespace {

using Words = std::vector<std::string>;

class InsurancePanelTest : public FeaturesTest {
 protected:
  void ReceiveOffer(bool canSelectOuts = true) {
    server.TakeSent();
    Receive("<Insurance>", Offer(canSelectOuts));
    Wait(0.5);
  }

  void ReceivePricing(std::string_view baoBen = "90", std::string_view dengLi = "500") {
    server.TakeSent();
    Receive("g/QDGetBaoBenDengLi",
            fmt::format(R"({{"success":"1","baoBen":"{}","dengLi":"{}","odds":"1.3","max":"300"}})",
                        baoBen, dengLi));
  }

  void ReceiveChoice(std::string_view outs, std::string_view premium) {
    Receive("<SyncInsurance>",
            fmt::format(R"({{"pai":"{}","add":"{}","peifu":"777","toubao":"{}","odds":"8",
                            "timer":"9.9"}})",
                        outs, premium, premium));
    Wait(0.05);
  }

  void StartWatching() {
    Receive("<LookInsurance>", R"({"url":"sys_head_02","name":"阿澄","time":"20"})");
    Tap("查看保险");
    Wait(0.5);
  }

  void TapOut(std::string_view list, int index) {
    server.TakeSent();
    Tap(fmt::format("{}/card[{}]", list, index + 1));
  }

  // The last report to the watchers, without its seconds.
  Words LastReport() const {
    Words words;
    for (const Reply& item :
         Reply::Parse(
             server.SentTo("g/QDSyncInsurance").at(server.SentTo("g/QDSyncInsurance").size() - 1))
             .Items()) {
      words.push_back(item.Text());
    }
    words.erase(words.begin() + 5);
    return words;
  }

  // Premium, odds and payout.
  Words Figures() const {
    return {TextAt("/toubao/Text"), TextAt("/peilv/Text"), TextAt("/peifu/Text")};
  }

  bool PanelIsShown() const { return static_cast<bool>(Locate("/InsurancePanel")); }
};

TEST(InsuranceRules, ThePayoutIsTheWholePartOfTheExactProduct) {
  for (const auto& [premium, odds, payout] :
       std::vector<std::array<const char*, 3>>{{"150", "1.5", "225"},
                                               {"99", "0.7", "69"},
                                               {"90", "1.3", "117"},
                                               {"100", "1.15", "115"},
                                               {"2000000000", "30", "60000000000"},
                                               {"x", "2", "0"}}) {
    EXPECT_EQ(PayoutText(premium, odds), payout) << premium << " x " << odds;
  }
}

TEST_F(InsurancePanelTest, TheBuyerPricesChoosesAndBuys) {
  ReceiveOffer();
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGetBaoBenDengLi ["3"])"));
  EXPECT_THAT(CardsAt(Locate("/InsurancePanel/Cards")), ElementsAre("202", "307", "409"));
  EXPECT_THAT(VisibleTexts("/CardItem"), ElementsAre("老周", "2张"));
  EXPECT_FALSE(TouchMove::Instance()->isRun);

  // The premium starts at the offer's minimum.
  ReceivePricing();
  EXPECT_THAT(LastReport(), ElementsAre("213|313&105", "10", "13", "10", "1.3", "300"));
  Tap("保本");
  EXPECT_THAT(LastReport(), ElementsAre("213|313&105", "90", "117", "90", "1.3", "300"));
  Tap("等利");
  EXPECT_THAT(LastReport(), ElementsAre("213|313&105", "300", "650", "500", "1.3", "300"));

  TapOut("/FanChao", 0);
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGetBaoBenDengLi ["2"])"));
  EXPECT_TRUE(Sees("反超牌1/2"));
  TapOut("/FanChao", 0);
  ReceivePricing("-1");
  EXPECT_FALSE(Sees("保本"));
  server.TakeSent();
  Slide("/baoxianSlider", 200);
  EXPECT_EQ(server.SentTo("g/QDSyncInsurance").size(), 1u);
  EXPECT_THAT(LastReport(), ElementsAre("313|213&105", "200", "260", "200", "1.3", "300"));

  EXPECT_THAT(SentBy("/BuyBtn"), ElementsAre(R"(g/QDBuyInsurance ["313|213|105","200"])"));
  Receive("g/QDBuyInsurance", R"({"success":"0","message":"投保额无效"})");
  Until("投保额无效");
  Receive("g/QDBuyInsurance", R"({"success":"1"})");
  Wait(0.5);
  EXPECT_FALSE(PanelIsShown());
  EXPECT_TRUE(TouchMove::Instance()->isRun);
}

TEST_F(InsurancePanelTest, NothingIsInsuredWithoutAnOut) {
  ReceiveOffer();
  ReceivePricing();
  TapOut("/FanChao", 0);
  TapOut("/FanChao", 1);
  ReceivePricing();
  EXPECT_EQ(LastReport()[0], "&105");
  TapOut("/ZhuiPing", 0);
  EXPECT_THAT(LastReport(), ElementsAre("-2", "10", "0", "0", "0", "300"));
  EXPECT_THAT(server.SentTo("g/QDGetBaoBenDengLi"), IsEmpty());
  server.TakeSent();
  TapAt(Locate("/BuyBtn")->CanvasRect().Center());
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  EXPECT_THAT(SentBy("延时"), ElementsAre("g/QDBuyInsuranceAddTime []"));
  Receive("g/QDBuyInsuranceAddTime",
          R"({"success":"1","message":"已延时","time":"35","delayMoney":"4"})");
  EXPECT_EQ(LastReport()[0], "");
  EXPECT_EQ(TextAt("/daojishi/Text"), "34s");
  EXPECT_EQ(TextAt("/mycoin/Text"), "4");
}

TEST_F(InsurancePanelTest, AfterAllSelectOffAndOnBuySendsWhatItReads) {
  ReceiveOffer();
  ReceivePricing();
  const Words off = SentBy("全选Outs");
  EXPECT_THAT(off, ElementsAre(testing::StartsWith(R"(g/QDSyncInsurance ["-2","10","0","0","0")"),
                               R"(g/QDGetBaoBenDengLi ["0"])"));
  EXPECT_THAT(SentBy("全选Outs"), ElementsAre(R"(g/QDGetBaoBenDengLi ["3"])"));
  ReceivePricing();
  EXPECT_EQ(LastReport()[0], "-1");
  EXPECT_EQ(TextAt("/BuyBtn/Text"), "10");
  EXPECT_THAT(SentBy("/BuyBtn"), ElementsAre(R"(g/QDBuyInsurance ["213|313|105","10"])"));

  // The next offer starts afresh.
  Tap("全选Outs");
  ReceiveOffer();
  ReceivePricing();
  EXPECT_THAT(LastReport(), ElementsAre("213|313&105", "10", "13", "10", "1.3", "300"));
}

TEST_F(InsurancePanelTest, FixedOutsCannotBeChangedAndSilenceGivesUp) {
  ReceiveOffer(false);
  TapOut("/FanChao", 0);
  TapAt(Locate("/InsurancePanel/Toggle")->CanvasRect().Center());
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  EXPECT_THAT(SentBy("放弃"), ElementsAre("g/QDCancelInsurance []"));
  EXPECT_TRUE(PanelIsShown());
  EXPECT_THAT(SentBy("延时"), ElementsAre("g/QDBuyInsuranceAddTime []"));
  Wait(20);
  EXPECT_FALSE(PanelIsShown());
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  // The extra time was granted just as the countdown ran out.
  Receive("g/QDBuyInsuranceAddTime",
          R"({"success":"1","message":"已延时","time":"30","delayMoney":"4"})");
  Wait(0.5);
  EXPECT_EQ(TextAt("/daojishi/Text"), "29s");
  EXPECT_THAT(SentBy("/BuyBtn"), ElementsAre(R"(g/QDBuyInsurance ["213|313|105","10"])"));
}

TEST_F(InsurancePanelTest, AWatcherFollowsTheBuyerAndSendsNothing) {
  StartWatching();
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/QDGetInsuranceInitData []"));
  ReceiveChoice("313&105", "55");
  Receive("g/QDGetInsuranceInitData", Offer());
  Wait(0.05);
  EXPECT_THAT(Figures(), ElementsAre("55", "8", "777"));
  EXPECT_TRUE(Sees("反超牌1/2") && Sees("追平牌1/1"));
  ReceiveChoice("-2", "0");
  EXPECT_TRUE(Sees("反超牌0/2") && Sees("追平牌0/1"));
  ReceiveChoice("-1", "60");
  TapOut("/FanChao", 0);
  EXPECT_TRUE(Sees("反超牌2/2"));
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Wait(5);
  Tap("关闭");
  Until("玩家购买保险中4s", 0.5);
}

TEST_F(InsurancePanelTest, WatchDataForAClosedPanelIsDropped) {
  StartWatching();
  Tap("关闭");
  ReceiveChoice("313&105", "55");
  Receive("g/QDGetInsuranceInitData", Offer());
  Wait(0.5);
  EXPECT_FALSE(StaticFunction::_instance->isSync || PanelIsShown());

  Tap("查看保险");
  Wait(0.5);
  Receive("g/QDGetInsuranceInitData", Offer());
  Wait(0.05);
  EXPECT_TRUE(Sees("反超牌1/2") && Sees("追平牌1/1"));
  EXPECT_THAT(Figures(), ElementsAre("55", "8", "777"));
}

TEST_F(InsurancePanelTest, AWatchersCountdownEndsWithoutClosingOrANotice) {
  StartWatching();
  Receive("g/QDGetInsuranceInitData", Offer());
  Wait(21);
  EXPECT_EQ(TextAt("/daojishi/Text"), "0s");
  ReceiveChoice("-1", "60");
  Wait(2);
  EXPECT_EQ(TextAt("/daojishi/Text"), "7s");
  Wait(9);
  Tap("关闭");
  Wait(0.5);
  EXPECT_FALSE(PanelIsShown() || Sees("查看保险"));
}

TEST_F(InsurancePanelTest, AnOldOfferAndAnOldMirrorDoNotReachTheNextPanel) {
  ReceiveOffer();
  Receive("<cancelInsurance>");
  StartWatching();
  Receive("g/QDGetInsuranceInitData", R"({"success":"0","message":"保险购买已结束"})");
  Until("保险购买已结束");
  EXPECT_FALSE(Locate("/BuyBtn") || Locate("/CardItem"));
  Tap("确定");

  Receive("g/QDGetInsuranceInitData", Offer());
  Receive("<cancelInsurance>");
  ReceiveOffer();
  ReceiveChoice("-2", "55");
  Receive("g/QDGetInsuranceInitData", Offer());
  EXPECT_THAT(SentBy("/BuyBtn"), ElementsAre(R"(g/QDBuyInsurance ["213|313|105","10"])"));

  // A report that still waits belongs to the offer before.
  Receive("<cancelInsurance>");
  StartWatching();
  Receive("g/QDGetInsuranceInitData", Offer());
  Wait(0.05);
  EXPECT_TRUE(Sees("反超牌2/2"));

  // Nor does the mirror follow the user to the next table.
  EnterTable();
  EXPECT_FALSE(StaticFunction::_instance->isSync);
  ReceiveChoice("-2", "55");
  EnterTable();
  EXPECT_FALSE(StaticFunction::_instance->data);
}

TEST_F(InsurancePanelTest, AnOmahaOfferShowsFourCardsAHandAndEachOutOnce) {
  std::string outs;
  for (int code : {102, 103, 104, 105, 106, 107, 108, 202, 203, 204, 205, 206, 207, 208, 102}) {
    outs += fmt::format(R"({}{{"fanChao":"{}"}})", outs.empty() ? "" : ",", code);
  }
  Receive("<Insurance>", fmt::format(R"({{"canSelectOuts":true,"little":"2","diChi":"1284000",
      "min":"1","max":"400","time":"30","publicPai":"302|307|409|411","myPai":"114|414|213|212",
      "failplayers":[{{"pai":"113|413|110|111","name":"名字很长很长的玩家","fanChaoPai":"12"}},
                     {{"pai":"303|304|305|306","name":"Mia","fanChaoPai":"4"}},
                     {{"pai":"403|404|405|406","name":"北辰","fanChaoPai":"2"}}],
      "fanChaos":[{}],"zhuiPings":[{{"fanChao":"314"}},{{"fanChao":"103"}}]}})",
                                     outs));
  ReceivePricing();
  Wait(0.5);
  EXPECT_TRUE(Sees("落后玩家(3)") && Sees("反超牌14/14") && Sees("追平牌1/1"));
  EXPECT_THAT(CardsAt(Locate("/InsurancePanel/myCards")), ElementsAre("114", "414", "213", "212"));
  TapOut("/FanChao", 3);
  // The outs scroll beneath 全选Outs, never under it.
  EXPECT_TRUE(Locate("/InsurancePanel/Toggle")
                  ->CanvasRect()
                  .Intersection(Locate("/InsurancePanel/fanchaopaiView")->CanvasRect())
                  .IsEmpty());
  const Rect list = Locate("/fanchaopaiView/Viewport")->CanvasRect();
  for (const char* outs : {"/FanChao", "/ZhuiPing"}) {
    for (const Ref<Node>& out : Locate(outs)->Children()) {
      const Rect card = out->CanvasRect();
      EXPECT_EQ(card.Intersection(list), card) << outs << " holds an out that the list cuts";
    }
  }
  Shot("table_features/insurance_omaha");
}

TEST_F(InsurancePanelTest, TheTutorialShowsUntilSeenAndOnRequest) {
  Platform::Preferences().DeleteAll();
  ReceiveOffer();
  ReceivePricing();
  EXPECT_TRUE(Sees("保险说明  1/4  底池"));
  EXPECT_THROW(Tap("/BuyBtn"), DriverError);
  Tap("下一步");
  Shot("table_features/insurance_guide");
  const Ref<Node> guide = Locate("/InsuranceGuide/Card");
  for (const char* button : {"Skip", "Next"}) {
    EXPECT_LT(guide->Child(button)->CanvasPosition().y, guide->CanvasRect().Center().y) << button;
  }
  Tap("下一步");
  Tap("下一步");
  EXPECT_TRUE(Locate("/Highlight")
                  ->CanvasRect()
                  .Contains(Locate("/InsurancePanel/CloseBtn")->CanvasRect().Center()));
  Tap("知道了");
  ReceiveOffer();
  EXPECT_FALSE(Sees("保险说明"));

  Platform::Preferences().DeleteAll();
  Tap("说明");
  Tap("跳过");
  EXPECT_FALSE(Sees("保险说明") || Platform::Preferences().HasKey("qv_ins_guide_seen"));
}

}  // namespace
}  // namespace quorvel
