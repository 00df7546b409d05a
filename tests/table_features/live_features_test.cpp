#include "core/net/net_mngr.h"
#include "engine/platform/platform.h"
#include "practice_server/core/local_client.h"
#include "support/table_test.h"

namespace quorvel {
namespace {

using practice::LocalClient;
using practice::poker::Move;

// The client is demo, and demo2 plays beside it. In the first hand seat 0 has aces against a bot's
// kings, and the turn is a king.
class LiveFeaturesTest : public TableTest {
 protected:
  LiveFeaturesTest() {
    Platform::Preferences().SetInt("qv_ins_guide_seen", 1);
    EnterRoom({.smallBlind = 5, .seats = 6, .insurance = true}, {{1, 1000}});
    Dealer().Rig({.button = 0,
                  .holes = {{0, "As Ad"}, {1, "Ks Kd"}},
                  .board = "2h 7c 9d Kh 4s",
                  .moves = {{1, {{Move::kCall}}}}});
    other.Call("g/VMDesktopPlayerEnterRequest", {roomId});
    other.Call("g/vmSendtoal");
  }

  void AwaitFirstTurn() {
    Until([this] { return Dealer().CurrentHand() && Dealer().CurrentHand()->Awaits(0); }, 20);
  }

  LocalClient other{World(), "demo2"};
};

TEST_F(LiveFeaturesTest, TheClientBuysInsuranceIsPaidAndReviewsTheHand) {
  SitDown(0, 1000);
  AwaitFirstTurn();
  NetMngr::Send("g/VMJiaZhuGengzhu", {2, "-1"});
  Until("反超牌2/2", 20);
  Tap("保本");
  Shot("table_features/insurance_buyer");
  EXPECT_EQ(other.Last("<SyncInsurance>")["pai"], "213|313");
  EXPECT_EQ(other.Last("<SyncInsurance>")["peifu"], "1001");

  Tap("/BuyBtn");
  Until("玩家被反超，获得保险赔付：1001", 10);
  Shot("table_features/insurance_payout");
  Until([this] { return !Dealer().CurrentHand(); }, 40);
  EXPECT_EQ(Dealer().ChipsAt(0), 1001);

  Tap("/Controlbtns/review");
  Until("投保:53");
  Shot("table_features/review");
  EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(LiveFeaturesTest, TheClientWatchesAnotherPlayerBuy) {
  other.Call("g/VMDesktopPlayerSitdownRequest", {0, 1000});
  AwaitFirstTurn();
  other.Call("g/VMJiaZhuGengzhu", {2, "-1"});
  Until("玩家购买保险中", 20);
  Shot("table_features/insurance_notice");
  Tap("查看保险");
  Until("反超牌2/2");

  other.Call("g/QDSyncInsurance", {"313", "40", "1548", "40", "38.7", "25", "51"});
  Wait(0.5);
  EXPECT_TRUE(Sees("反超牌1/2"));
  EXPECT_EQ(TextAt("/peifu/Text"), "1548");
  Shot("table_features/insurance_mirror");

  other.Call("g/QDBuyInsurance", {"313", "40"});
  Until("已购买1张 outs，投保40，预计赔付1548");
  Shot("table_features/insurance_summary");
  EXPECT_FALSE(Locate("/InsurancePanel"));
  Until("保险未买中，玩家被反超", 10);
  EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(LiveFeaturesTest, TheRulesShowTheServersOdds) {
  Tap("/SystemBtn");
  Tap("保险规则");
  Shot("table_features/insurance_rules");
  Tap("赔率表");
  Until("38.7");
  Shot("table_features/insurance_odds");
}

TEST_F(LiveFeaturesTest, TheSideBetLiesClearOfTheUsersOwnCards) {
  SitDown(0, 1000);
  AwaitFirstTurn();
  Tap("/Controlbtns/guessBtn");
  const Rect frame = Locate("/GuessHandPopup/Dialog")->CanvasRect();
  for (const char* card : {"/MyArea/1", "/MyArea/2"}) {
    EXPECT_TRUE(frame.Intersection(Locate(card)->CanvasRect()).IsEmpty())
        << card << " is cut by the frame's edge, and reads as lying above the shade";
  }
}

TEST_F(LiveFeaturesTest, ARightGuessIsPaidAndRecorded) {
  Dealer().SetBots({});
  SitDown(0, 1000);
  Tap("/Controlbtns/guessBtn");
  Tap("一对A");
  Tap("/betCoinContent/0/btn");
  Shot("table_features/guess");
  Tap("确认");
  Wait(0.2);
  Dealer().SetBots({{1, 1000}});
  AwaitFirstTurn();
  NetMngr::Send("g/VMFold");
  Until(std::to_string(1000 - 5 - 10 + 2099), 20);

  Tap("/guessCard");
  Until("+2089");
  Shot("table_features/guess_records", 3);
}

}  // namespace
}  // namespace quorvel
