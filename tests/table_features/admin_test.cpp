#include "core/shell/input/touch_move.h"
#include "core/shell/static_data.h"
#include "practice_server/core/local_client.h"
#include "support/table_test.h"
#include "table/game_ui_manager.h"
#include "table_features/admin/player_info_popup.h"
#include "table_features/features_test.h"

namespace quorvel {
namespace {

class AdminTest : public FeaturesTest {
 protected:
  void OpenMatchInfo(std::string_view json) {
    Tap("/SystemBtn");
    EXPECT_THAT(SentBy("牌局信息"), ElementsAre("g/getRoundDetail []"));
    Receive("g/getRoundDetail", json);
    Wait(0.4);
  }

  std::string Rule(int row) { return TextAt(fmt::format("/infoItem{}/titleText/Text", row)); }
};

TEST_F(AdminTest, AGuestReadsTheRulesAndTheCountdownButHasNoButtons) {
  OpenMatchInfo(R"({"success":"1","isRoot":"0","leftTime":"3601","gameTime":"5400","bind":"10|20",
                    "safe":"0","straddle":"1","GPSIP":"True","roundName":"周五夜局",
                    "startTime":"09-21 20:00","ante":"2","minBringCoin":"2000",
                    "maxBringCoin":"8000","thinkTime":"15"})");
  EXPECT_EQ(Rule(2), "1小时30分钟");
  EXPECT_EQ(Rule(4), "10/20");
  EXPECT_EQ(Rule(8) + Rule(9) + Rule(11) + Rule(12), "关闭开启开启开启");
  Until("剩余时间:0时59分59秒", 2);
  Shot("table_features/match_info_guest");

  Receive("g/getRoundDetail", R"({"success":"1","leftTime":"1","GPSIP":"1","ipLimit":"0"})");
  Wait(2);
  EXPECT_TRUE(Sees("剩余时间:0时0分0秒"));
  EXPECT_EQ(Rule(11) + Rule(12), "开启关闭");
  EXPECT_FALSE(Sees("解散牌局"));

  Receive("g/getRoundDetail", R"({"success":"1","leftTime":"暂未开始"})");
  Wait(0.1);
  EXPECT_TRUE(Sees("剩余时间:暂未开始"));
}

TEST_F(AdminTest, ARefusedPauseLeavesTheTableRunning) {
  OpenMatchInfo(R"({"success":"1","isPause":"0"})");
  EXPECT_THAT(SentBy("暂停牌局"), ElementsAre(R"(g/stopNextGame ["0"])"));
  Receive("g/stopNextGame", R"({"success":"0","message":"牌局尚未开始"})");
  Tap("确定");
  Wait(0.4);
  OpenMatchInfo(R"({"success":"1"})");
  EXPECT_THAT(SentBy("暂停牌局"), ElementsAre(R"(g/stopNextGame ["0"])"));
}

TEST_F(AdminTest, TheSettingsFormSavesOnlyOnceFilledAndKeepsWhatIsUntouched) {
  StaticData::littlemangs = {"5", "10"};
  StaticData::noteBeforeTip = {"0|1", "0|2|5"};
  OpenMatchInfo(R"({"success":"1","thinkTime":"30"})");
  EXPECT_THAT(SentBy("修改设置"), ElementsAre("g/QDGetPaiJuInfo []", R"(g/QDGetUpdatePar ["5"])"));
  Receive("g/QDGetPaiJuInfo", R"({"success":"0","message":"请稍后再试"})");
  Tap("确定");
  Wait(0.4);
  TapAt(Locate("保存")->CanvasPosition());
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Receive("g/QDGetPaiJuInfo", R"({"min":"6","max":"3","dairu":"1","straddle":"0","qian":"5"})");
  EXPECT_THAT(SentBy("保存"), ElementsAre(R"(g/setRoundDetail [3,6,"0",5,1,0,30])"));
  Receive("g/setRoundDetail", R"({"success":"0","message":"钻石不足"})");
  Tap("确定");
  Wait(0.4);

  Receive("g/QDGetUpdatePar", R"({"success":"1","type":"5","par":"2.50"})");
  for (const auto& [step, cost] : {std::pair(6, "25"), {3, "10"}, {1, "2.50"}}) {
    Slide("/GameTimeTog/Silder", step);
    EXPECT_EQ(TextAt("/CostDiamond/value"), cost);
  }
  Slide("/playerTimeTog/Silder", 1);
  EXPECT_FALSE(TouchMove::Instance()->isRun);
  EXPECT_THAT(SentBy("保存"), ElementsAre(R"(g/setRoundDetail [3,6,"0.5",5,1,0,12])"));

  // An ante that is not on offer stays too.
  Receive("g/QDGetPaiJuInfo", R"({"min":"1","max":"2","qian":"3"})");
  EXPECT_THAT(VisibleTexts("/NoteBefore/Tip"), ElementsAre("0", "2", "3", "5"));
  EXPECT_THAT(SentBy("保存"), ElementsAre(R"(g/setRoundDetail [1,2,"0",3,0,0,30])"));
}

TEST_F(AdminTest, StatisticsOpenBlankAndOfferManagingOnlyWhereAllowed) {
  const Ref<PlayerInfoPopup> popup = GameUIManager::GetSingleton()->playerInfoPopup;
  popup->ShowView(StaticData::ID);
  Wait(0.4);
  Receive("g/getRoomUserDetails", R"({"success":"1","id":"100001","nickname":"北城以北"})");
  EXPECT_TRUE(Sees("北城以北"));
  EXPECT_FALSE(Sees("管理"));
  Tap("关闭");
  Wait(0.4);

  popup->ShowView("7");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(g/getRoomUserDetails [100001])", "g/getRoomUserDetails [7]"));
  Wait(0.4);
  // The reply about the player before comes late.
  Receive("g/getRoomUserDetails", R"({"success":"1","id":"100001","nickname":"北城以北"})");
  EXPECT_FALSE(Sees("北城以北"));
  Receive("g/getRoomUserDetails", R"({"success":"1","id":"7","canShowManageBtn":"0"})");
  EXPECT_FALSE(Sees("管理"));
  Receive("g/getRoomUserDetails",
          R"({"success":"1","id":"7","nickname":"老周","inPoolRate":"0.29","again":"n/a"})");
  EXPECT_THAT(VisibleTexts("/PlayerInfoPopup"), testing::IsSupersetOf({"29%", "n/a", "管理"}));

  // A ban that was set meanwhile is not lifted by managing the player once more.
  Receive("g/getRoomUserList", R"({"success":"1","userList":[{"userId":"7","forbidSit":"1"},
                                                             {"userId":"9","forbidEntry":"1"}]})");
  Tap("管理");
  EXPECT_THAT(SentBy("确定"), ElementsAre("g/managerUser [7,1,0]", "g/getRoomUserList []"));
  Tap("/PlayerManageListPopup/CloseBtn");
  Wait(0.4);

  Tap("关闭");
  Wait(0.4);
  popup->ShowView("8");
  Wait(0.4);
  EXPECT_FALSE(Sees("老周") || Sees("29%") || Sees("管理"));
}

// The client owns a table with two bots, and demo2 watches it.
class OwnerTest : public TableTest {
 protected:
  OwnerTest() {
    EnterRoom({.smallBlind = 5, .seats = 6, .thinkSeconds = 20}, {{2, 1000}, {4, 1000}});
    guest.Call("g/VMDesktopPlayerEnterRequest", {roomId});
    guest.Call("g/vmSendtoal");
  }

  void OpenMatchInfo() {
    Wait(0.4);
    Tap("/SystemBtn");
    Tap("牌局信息");
    Wait(0.4);
  }

  practice::LocalClient guest{World(), "demo2"};
};

TEST_F(OwnerTest, ChangesTheRulesPausesAndDissolves) {
  OpenMatchInfo();
  Shot("table_features/match_info");
  Tap("修改设置");
  Wait(0.4);
  Slide("/NoteBefore/Silder", 1);
  Slide("/GameTimeTog/Silder", 2);
  Tap("/Straddle");
  Shot("table_features/table_settings");
  const int minutes = Dealer().room.rules.minutes;
  const int left = StaticData::diamond - std::stoi(TextAt("/CostDiamond/value"));
  Tap("保存");
  Until("设置已保存");
  Until([left] { return StaticData::diamond == left; });
  const practice::RoomRules& rules = Dealer().room.rules;
  EXPECT_EQ(rules.minutes, minutes + 60);
  EXPECT_EQ(rules.thinkSeconds, 20);
  EXPECT_TRUE(rules.straddle && rules.ante > 0);

  OpenMatchInfo();
  Tap("暂停牌局");
  Until("牌局已暂停");
  Tap("确定");
  OpenMatchInfo();
  EXPECT_TRUE(Sees("继续牌局"));
  Tap("解散牌局");
  UntilPush("g/QDDissolvePaiJu", 2);
  EXPECT_TRUE(guest.Last("<DissolvePaiJu>").contains("message"));
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(OwnerTest, ForbidsAPlayerFromTheSeatAndLiftsItFromTheList) {
  guest.Call("g/VMDesktopPlayerSitdownRequest", {3, 1000});
  Wait(1);
  Tap(SeatPart(3, "others/Image"));
  Until("游戏中");
  Shot("table_features/player_statistics");
  const std::string name = TextAt("/PlayerInfoPopup/name");
  Tap("管理");
  Tap("/NoSit/Toggle");
  Shot("table_features/manage_player");
  Tap("确定");
  Until("设置成功");
  Wait(0.4);
  Tap("确定");
  Shot("table_features/player_list");
  const std::string id = Reply::Parse(server.SentTo("g/managerUser").at(0)).Items().at(0).Text();
  EXPECT_TRUE(Dealer().roster.Find(id)->forbidSit);

  Locate(name)->Parent()->SetName("Guest");
  Tap("/Guest/manageBtn");
  Tap("/NoSit/Toggle");
  Tap("确定");
  Until("设置成功");
  EXPECT_FALSE(Dealer().roster.Find(id)->forbidSit);
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
