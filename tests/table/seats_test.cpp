#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "table/model/game_manager.h"
#include "table/pushed_table_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

using RoomInfoTest = PushedTableTest;

class SeatsTest : public PushedTableTest {
 protected:
  std::string Chips(int seat) const { return TextAt(SeatPart(seat, "others/Gold")); }
};

TEST_F(RoomInfoTest, ChoosesTheLayoutAndTheKindOfRoom) {
  const struct {
    const char* changes;
    const char* layout;
    bool isEntertainment;
  } cases[] = {
      {R"({"roomPlaycount":"6"})", "6Persion", false},
      {R"({"roomPlaycount":"12"})", "9Persion", false},
      {R"({"roomPlaycount":"6","playMode":1})", "9Persion", true},
      {R"({"roomPlaycount":"2","roomName":"新手练习"})", "2Persion", true},
  };
  OpenTable();
  for (const auto& each : cases) {
    PushRoom(each.changes);
    for (const Ref<Node>& layout : At("playerHead")->Children()) {
      EXPECT_EQ(layout->IsActive(), layout->Name() == each.layout) << each.changes;
    }
    EXPECT_EQ(GameUIManager::GetSingleton()->isEntertainmentRoom, each.isEntertainment);
  }
}

TEST_F(RoomInfoTest, TheClockRunsOnlyOnceTheGameHasStarted) {
  OpenTable(R"({"roomState":"0","clubName":"青石","isInsurance":1})");
  Wait(2);
  EXPECT_THAT(VisibleTexts("/BgInfo"),
              ElementsAre("[周五夜局]", "5/10", "01:30:00", "(青石)", "保险:开启"));

  Receive("<setStartGameToAll>", R"({"time":"600","roomState":"1"})");
  Receive("<setRoundDetailToAll>",
          R"({"time":"3","roomState":"1","delayTime":20,"min":2,"max":6})");
  Wait(1.2);
  EXPECT_EQ(TextAt("/BG/Time"), "00:00:02");
  Wait(5);
  EXPECT_EQ(TextAt("/BG/Time"), "00:00:00");
  EXPECT_EQ(GameManager::GetSingleton()->roomMaxTakeMoneyRatio, 6);
}

TEST_F(RoomInfoTest, TheClocksRunWhileTheLoopSleeps) {
  OpenTable();
  Receive("<setStartGameToAll>", R"({"time":"600","roomState":"1"})");
  Doze(0.5);
  const std::string left = TextAt("/BG/Time");
  const std::string time = TextAt("/StatusStrip/time");
  Doze(61);
  EXPECT_NE(TextAt("/BG/Time"), left);
  EXPECT_NE(TextAt("/StatusStrip/time"), time);
}

TEST_F(RoomInfoTest, StoredPresetsStayDistinct) {
  Platform::Preferences().SetString("AddZhu0", "1X");
  Platform::Preferences().SetString("AddZhu3", "Allin");
  OpenTable();
  EXPECT_THAT(GameManager::GetSingleton()->betRatio, ElementsAre("1X", "3/4", "1/3", "Allin"));
}

TEST_F(SeatsTest, AnObserverSeesFreeSeatsAndAPlayerSitsAtTheBottom) {
  OpenTable();
  PushSnapshot(-1, {Player(3, "林间"), Player(5, "老周"), Player(9, "桌外")});
  Shot("table/observer");
  const Vec2 bottom = At("playerHead/9Persion/0")->Position();
  Receive("<VMDesktopPlayerLeaveNotify>", R"({"netID":3})");
  EXPECT_TRUE(Shows(3, "sit"));
  EXPECT_THAT(GameManager::GetSingleton()->MapLocalSeatPlayer, ElementsAre(5));

  PushSnapshot(7, {Player(3, "林间"), Player(5, "老周", 640), Player(7, "小荷", 200)});
  Receive("<VMDesktopPlayerObNotify>", R"({"netID":3})");
  Wait(0.35);
  EXPECT_THAT(VisibleTexts("/playerHead"), ElementsAre("老周", "640", "200"));
  EXPECT_EQ(At("playerHead/9Persion/7")->Position(), bottom);
}

TEST_F(SeatsTest, TheSitButtonKnowsWhatToBring) {
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "[5,-1]"},
      {R"({"playMode":1,"needShowJiFenPai":1})", "[5,1000]"},
      {R"({"playMode":1,"MinCoin":0})", "[5,200]"},
      {R"({"playMode":1,"MinCoin":2000000000})", "[5,2147483647]"},
  };
  OpenTable();
  for (const auto& [changes, arguments] : cases) {
    PushRoom(changes);
    Tap(SeatPart(5, "sit"));
    EXPECT_THAT(server.TakeSent(),
                ElementsAre(std::string("g/VMDesktopPlayerSitdownRequest ") + arguments));
  }
}

TEST_F(SeatsTest, ASeatRefusedForLackOfChipsOffersATopUp) {
  OpenTable();
  Receive("g/VMDesktopPlayerSitdownRequest", R"({"success":"2","message":"请先补充记分牌"})");
  Until("请先补充记分牌");
  Tap("确定");
  Wait(0.5);
  EXPECT_TRUE(At("jifeipai")->IsActive());
}

TEST_F(SeatsTest, AKeptSeatCountsDownAndGivesItsChipsBack) {
  OpenTable();
  const std::vector players = {Player(0, "小荷", 480), Player(1, "林间")};
  PushSnapshot(0, players);
  Receive("<VMDesktopPlayerReturnNotify>", R"({"netID":0})");
  EXPECT_EQ(Chips(0), "480");

  Receive("<VMDesktopPlayerWaitWhileNotify>", R"({"netid":0,"keepTime":1})");
  EXPECT_EQ(Chips(0), "留座中1s");
  Wait(3);
  EXPECT_EQ(Chips(0), "留座中0s");
  Receive("<VMDesktopPlayerWaitWhileNotify>", R"({"netid":0,"keepTime":10})");
  Receive("<tuoGuan>", R"({"netID":1,"deposit":true})");
  Shot("table/away", 0.2);
  Receive("<VMDesktopPlayerReturnNotify>", R"({"netID":0})");
  EXPECT_EQ(Chips(0), "480");
  EXPECT_FALSE(At("outofGame")->IsActive());

  Receive("<VMDesktopPlayerWaitWhileNotify>", R"({"netid":1,"keepTime":10})");
  PushSnapshot(0, players);
  Wait(1.2);
  EXPECT_EQ(Chips(1), "留座中9s");
  EXPECT_TRUE(Shows(1, "others/tuoguan"));
}

TEST_F(SeatsTest, NothingOfAPlayerPassesToTheSeatsNextOne) {
  OpenTable();
  PushSnapshot(-1, {Player(1, "林间")});
  Receive("<tuoGuan>", R"({"netID":1,"deposit":true})");
  Receive("<VMDesktopPlayerWaitWhileNotify>", R"({"netid":1,"keepTime":60})");
  PushSnapshot(-1, {Player(1, "老周", 300)});
  Wait(2);
  EXPECT_THAT(VisibleTexts(SeatPart(1, "others")), ElementsAre("老周", "300"));
  Receive("<VMDesktopPlayerReturnNotify>", R"({"netID":1})");
  EXPECT_EQ(Chips(1), "300");
}

TEST_F(SeatsTest, ExtraTimeRestartsTheRing) {
  OpenTable();
  PushSnapshot(-1, {Player(1, "林间")});
  const std::string ring = SeatPart(1, "others/IconDaojishi");
  Receive("<VMAddColdTime>", R"({"netID":1,"time":"15"})");
  Wait(10);
  EXPECT_EQ(TextAt(ring), "5");
  Receive("<VMAddColdTime>", R"({"netID":1,"time":"20"})");
  EXPECT_EQ(TextAt(ring), "20");
  Wait(20.1);
  EXPECT_EQ(TextAt(ring), "");
}

// A step of a long turn moves the ring's end by less than a pixel: the loop sleeps through it and
// the countdown keeps its time.
TEST_F(SeatsTest, ARunningRingDrawsOnlyTheStepsThatMoveItsPixels) {
  OpenTable();
  PushSnapshot(-1, {Player(1, "林间")});
  const std::string ring = SeatPart(1, "others/IconDaojishi");
  Receive("<VMAddColdTime>", R"({"netID":1,"time":"15"})");
  const int64_t drawn = Engine::Get().FramesDrawn();
  Doze(10);
  EXPECT_EQ(TextAt(ring), "5");
  EXPECT_LT(Engine::Get().FramesDrawn() - drawn, 10 / Clock::kFixedStep);
  Doze(5.1);
  EXPECT_EQ(TextAt(ring), "");
}

}  // namespace
}  // namespace quorvel
