#include "engine/ui/image.h"
#include "table/controls/controls_test.h"

namespace quorvel {
namespace {

using TableShellTest = ControlsTest;

constexpr std::string_view kTotals = R"("zongshoushu":"12","meishouhaoshi":"40s",
    "pingjundichi":"300","pingjunmairu":"2000","pangguanCount":"1","baoxianBuy":"50",
    "baoxianScore":"30","caishoupaiBuy":"20","caishoupaiScore":"-20")";

TEST_F(TableShellTest, MenuEntriesSendTheirRequests) {
  const std::pair<const char*, const char*> entries[] = {
      {"留座离桌", "g/startUpKeeySeat []"},
      {"/bg/tuoguan", "g/tuoGuan [true]"},
      {"退出牌局", "g/VMDesktopPlayerLeaveRequest []"},
  };
  for (const auto& [entry, request] : entries) {
    Tap("/SystemBtn");
    EXPECT_EQ(SentBy(entry), request);
    EXPECT_FALSE(Locate("/LeftTopPopupup")) << entry;
  }

  Tap("/SystemBtn");
  EXPECT_EQ(SentBy("站起围观"), "g/VMDesktopPlayerCanObRequest []");
  EXPECT_TRUE(Locate("/LeftTopPopupup"));
  TapAt({480, 640});
  EXPECT_FALSE(Locate("/LeftTopPopupup"));
}

TEST_F(TableShellTest, TheBackButtonEndsWhatTheUsersOwnPushStarted) {
  ReceiveSeats(0);
  Receive("<VMDesktopPlayerWaitWhileNotify>", R"({"netid":0,"keepTime":180})");
  Receive("<tuoGuan>", R"({"netID":1,"deposit":true})");
  Receive("<tuoGuan>", R"({"netID":1,"deposit":false})");
  EXPECT_EQ(SentBy("回到牌局"), "g/VMDesktopPlayerReturnRequest []");

  Receive("<tuoGuan>", R"({"netID":0,"deposit":true})");
  Receive("<VMDesktopPlayerWaitWhileNotify>", R"({"netid":1,"keepTime":180})");
  EXPECT_EQ(SentBy("回到牌局"), "g/tuoGuan [false]");
}

TEST_F(TableShellTest, TheRecordOpensEvenAfterARefusedLeaveAndReplacesItsRows) {
  TapInMenu("退出牌局");
  Receive("g/VMDesktopPlayerLeaveRequest", R"({"success":"0","message":"本手结束后才能离开"})");
  DismissDialog();
  Drag("/bg1", {200, 0});
  Wait(0.5);
  EXPECT_EQ(server.SentTo("g/getNowRecord").size(), 1u);

  Receive("g/getNowRecord", fmt::format(R"({{{},
      "playerList":[{{"playerName":"一二三四五六七八九","mairu":"1000","score":"250"}}],
      "leaveList":[{{"playerName":"老周","mairu":"2000","score":"0"}}],
      "viewerList":[{{"headUrl":"sys_head_03","name":"一二三四五"}}],
      "seenList":[{{"headUrl":"","name":"阿澄"}}]}})",
                                        kTotals));
  EXPECT_THAT(
      VisibleTexts("/messageItem"),
      ElementsAre("保险", "50", "+30", "趣味猜手", "20", "-20", "一二三四五六七八..", "1000",
                  "+250", "老周", "2000", "0", "旁观", "(1)", "一二三四..", "阿澄"));
  EXPECT_EQ(Locate("/item/coinBg")->Get<Image>()->GetSprite().Name(), "img/损失BG");

  Receive("g/getNowRecord", fmt::format(R"({{{},
      "playerList":[{{"playerName":"小荷","mairu":"1000","score":"-5"}}],
      "viewerList":[{{"headUrl":"","name":"阿澄"}}]}})",
                                        kTotals));
  EXPECT_THAT(VisibleTexts("/messageItem"),
              ElementsAre("保险", "50", "+30", "趣味猜手", "20", "-20", "小荷", "1000", "-5",
                          "旁观", "(1)"));
  Tap("/NowRecordPanel/TitleBar/BackBtn");
  Wait(0.5);
  EXPECT_FALSE(Sees("总手数"));
}

TEST_F(TableShellTest, TheRestOfTheBoardIsBoughtAfterAQuestion) {
  Receive("<showLeftCards>", R"({"coin":" 5 "})");
  Shot("table/rest_of_board");
  Tap("看公牌 · 5钻");
  Until("确定花费 5 钻查看剩余公共牌？");
  EXPECT_EQ(SentBy("确定"), "g/showLeftCards []");
  EXPECT_FALSE(Sees("看公牌 ·"));

  Receive("<showLeftCards>", R"({"coin":""})");
  EXPECT_TRUE(Sees("看公牌 · 1钻"));
  Receive("<HideLeftCards>");
  EXPECT_FALSE(Sees("看公牌 ·"));
}

}  // namespace
}  // namespace quorvel
