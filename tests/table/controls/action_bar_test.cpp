#include "core/shell/popups/tip.h"
#include "core/shell/static_data.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"
#include "table/controls/controls_test.h"
#include "table/model/game_manager.h"

namespace quorvel {
namespace {

class ActionBarTest : public ControlsTest {
 protected:
  ActionBarTest() { ReceiveSeats(0); }

  void ReceiveTurn(int toCall, std::string_view limits = "40|1500", bool allInOnly = false,
                   int seat = 0) {
    Receive("<VMSomeOneTurn>",
            fmt::format(R"({{"netID":"{}","qipaiTime":"15","jiazhu":"{}","genzhu":"{}",
                             "showAllin":"{:d}","onDichi":"100"}})",
                        seat, limits, toCall, allInOnly));
  }

  void ReceivePreActions(int type, int held) {
    Receive("<VMSomeOneNoTurn>",
            fmt::format(R"({{"type":"{}","genzhu":"60","autoType":"{}"}})", type, held));
  }

  void TypeOnKeypad(std::string_view keys) {
    for (const char key : keys)
      Tap(key == '<' ? "/Inputjiazhu/back" : fmt::format("/btns/{}", key));
  }

  static std::string Bet(int kind, int amount) {
    return fmt::format(R"(g/VMJiaZhuGengzhu [{},"{}"])", kind, amount);
  }
};

TEST_F(ActionBarTest, OffersACallOrAFreeCheck) {
  ReceiveTurn(120);
  EXPECT_FALSE(Sees("看牌"));
  EXPECT_EQ(SentBy("120"), Bet(1, 120));
  EXPECT_EQ(SentBy("弃牌"), "g/VMFold []");

  Receive("g/VMFold", R"({"success":"0","message":"请再试一次"})");
  Until("请再试一次");
  DismissDialog();
  EXPECT_TRUE(Sees("跟注"));

  ReceiveTurn(0);
  EXPECT_FALSE(Sees("跟注"));
  EXPECT_EQ(SentBy("看牌"), "g/VMCheck []");
  EXPECT_EQ(SentBy("弃牌"), "");
  Until("当前可免费看牌，确定弃牌吗？");
  EXPECT_EQ(SentBy("确定"), "g/VMFold []");

  ReceiveTurn(0, "40|980", false, 1);
  EXPECT_THAT(VisibleTexts("/mycontrol"), IsEmpty());
}

TEST_F(ActionBarTest, TheFreeCheckQuestionEndsWithItsTurn) {
  const std::string question = "当前可免费看牌，确定弃牌吗？";
  const auto ask = [&] {
    ReceiveSeats(0);
    ReceiveTurn(0);
    EXPECT_EQ(SentBy("弃牌"), "");
    Until(question);
  };
  const std::pair<const char*, const char*> turnEnds[] = {
      {"<VMSomeOneTurn>", R"({"netID":"1","qipaiTime":"15","jiazhu":"40|980","genzhu":"0"})"},
      {"<VMSomeOneTurn>", R"({"netID":"0","qipaiTime":"15","jiazhu":"40|1500","genzhu":"20"})"},
      {"<VMSomeOneXiaZhu>", R"({"netID":"0","opratorMode":"3","zhuma":"0","leftMoney":"1500"})"},
      {"<VMSomeOneXiaZhu>",
       R"({"netID":"1","opratorMode":"0","zhuma":"0","leftMoney":"980","isGameOver":"1"})"},
      {"<VMWinner>", R"({"winnerList":[{"netID":"1","winCoin":"30"}]})"},
      {"<smallRoundEnd>", "{}"},
      {"<VMDesktopPlayerObNotify>", R"({"netID":"0"})"},
      {"<BeOutOfDesk>", R"({"message":"您已被请离座位"})"},
      {"g/VMDesktopPlayerObRequest", R"({"success":"1","message":"已站起"})"},
  };
  for (const auto& [route, push] : turnEnds) {
    ask();
    Receive(route, push);
    Wait(0.5);
    EXPECT_FALSE(Sees(question)) << route << push;
    EXPECT_THAT(server.TakeSent(), IsEmpty()) << route << push;
  }

  // What happens within the turn leaves it open, and its OK still folds.
  ask();
  Receive("<VMPot>", R"({"potCoin":"60"})");
  Receive("<VMSomeOneXiaZhu>", R"({"netID":"1","opratorMode":"0","zhuma":"0","leftMoney":"980"})");
  Receive("<tuoGuan>", R"({"netID":"1","deposit":"1"})");
  Wait(0.5);
  EXPECT_EQ(SentBy("确定"), "g/VMFold []");

  // A message that took the question's place stays when the turn ends.
  const std::tuple<const char*, const char*, const char*> others[] = {
      {"<ToDealWith>", R"({"id":"9","playerName":"阿澄"})", "玩家:阿澄请求授权带入牌局"},
      {"g/VMCheck", R"({"success":"0","message":"请再试一次"})", "请再试一次"},
  };
  for (const auto& [route, reply, shown] : others) {
    ask();
    Receive(route, reply);
    Until(shown);
    ReceiveTurn(0, "40|980", false, 1);
    Wait(0.5);
    EXPECT_TRUE(Sees(shown)) << route;
    EXPECT_FALSE(Sees(question)) << route;
    DismissDialog();
  }
}

TEST_F(ActionBarTest, AShortStackCanOnlyGoAllIn) {
  ReceiveTurn(300, "600|300", true);
  Shot("table/own_turn_all_in");
  EXPECT_FALSE(Locate("/mang_di"));
  EXPECT_EQ(SentBy("全下"), Bet(2, -1));
  Tap("加注");
  EXPECT_TRUE(Sees("All In"));
  EXPECT_EQ(SentBy("确定"), Bet(2, 300));
  EXPECT_FALSE(Locate("/mang_di"));
}

TEST_F(ActionBarTest, PresetsBetWhatTheyShow) {
  GameManager::GetSingleton()->betRatio = {"1/3", "1.5X", "最小加注", "Allin"};
  ReceiveTurn(20);
  EXPECT_THAT(VisibleTexts("/mang_di"), ElementsAre("底池", "1/3", "33", "底池", "1.5X", "150",
                                                    "最小加注", "40", "底池", "Allin", "1500"));
  TapAt(Locate("1/3")->CanvasPosition());
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  EXPECT_EQ(SentBy("1.5X"), Bet(0, 150));
  EXPECT_EQ(SentBy("Allin"), Bet(2, 1500));
}

TEST_F(ActionBarTest, TheSliderRunsFromTheLeastRaiseToAllIn) {
  ReceiveTurn(20);
  Tap("加注");
  EXPECT_FALSE(Locate("/mang_di"));
  Drag("/Add/Slider/Handle Slide Area/Handle", {400, 0});
  EXPECT_THAT(server.TakeSent(), IsEmpty()) << "the drag counted as a swipe";
  EXPECT_TRUE(Sees("All In"));
  EXPECT_EQ(SentBy("确定"), Bet(2, 1500));

  Tap("加注");
  Slide("/Add/Slider", 770);
  TapAt({360, 900});
  EXPECT_TRUE(Locate("/mang_di"));
  Tap("加注");
  EXPECT_EQ(SentBy("确定"), Bet(0, 40));
}

TEST_F(ActionBarTest, TheKeypadSendsOnlyALegalRaise) {
  ReceiveTurn(20);
  Tap("/jinguqejiazhu");
  EXPECT_EQ(TextAt("/Inputjiazhu/Text"), "40");
  TypeOnKeypad("<<<5");
  EXPECT_EQ(TextAt("/Inputjiazhu/Text"), "5");
  EXPECT_FALSE(Sees("确定"));
  TypeOnKeypad("99999999999");
  EXPECT_EQ(SentBy("取消"), "");

  Tap("/jinguqejiazhu");
  TypeOnKeypad("7");
  EXPECT_EQ(SentBy("确定"), Bet(0, 407));
  Tap("/jinguqejiazhu");
  TypeOnKeypad("<<1500");
  EXPECT_EQ(SentBy("确定"), Bet(2, 1500));
}

TEST_F(ActionBarTest, APreActionIsChosenAndTakenBack) {
  ReceivePreActions(1, -1);
  EXPECT_THAT(VisibleTexts("/nomyturn"), ElementsAre("让或弃", "自动让牌"));
  EXPECT_EQ(SentBy("自动让牌"), R"(g/VMFoldPass ["1"])");
  EXPECT_EQ(SentBy("让或弃"), R"(g/VMFoldPass ["0"])");
  EXPECT_EQ(SentBy("让或弃"), R"(g/VMFoldPass ["-1"])");

  // The held fill is pale, so its captions must turn dark to be read, and light again after.
  const auto callCaptionIsDark = [this] {
    const Color color = Locate("/nomyturn/genzhu/Caption")->Get<Label>()->GetColor();
    return color.r + color.g + color.b < 1.5f;
  };
  ReceivePreActions(3, 2);
  EXPECT_THAT(VisibleTexts("/nomyturn"), ElementsAre("让或弃", "60", "自动跟注"));
  EXPECT_TRUE(callCaptionIsDark());
  EXPECT_EQ(SentBy("自动跟注"), R"(g/VMFoldPass ["-1"])");
  EXPECT_FALSE(callCaptionIsDark());
  ReceivePreActions(2, -1);
  EXPECT_THAT(VisibleTexts("/nomyturn"), ElementsAre("全下"));
  EXPECT_EQ(SentBy("全下"), R"(g/VMFoldPass ["3"])");
}

TEST_F(ActionBarTest, TheCountdownWarnsAtItsEndAndSendsNothing) {
  const auto ticks = [this] { return std::ranges::count(Sounds(), "Audio/time_warning"); };
  ReceiveTurn(20);
  Wait(17);
  EXPECT_EQ(TextAt("/qipai/Text"), "1");
  EXPECT_EQ(ticks(), 6);
  EXPECT_EQ(Vibrations(), 6);
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  StaticData::isMusic = StaticData::isVibrate = false;
  ReceiveTurn(20);
  Wait(17);
  EXPECT_EQ(ticks(), 6);
  EXPECT_EQ(Vibrations(), 6);
}

// A frame of a long turn moves the ring's end by less than a pixel: the loop sleeps through it and
// the countdown keeps its time.
TEST_F(ActionBarTest, TheCountdownDrawsOnlyTheFramesThatMoveItsPixels) {
  ReceiveTurn(20);
  const int64_t drawn = Engine::Get().FramesDrawn();
  Doze(10);
  EXPECT_EQ(TextAt("/qipai/Text"), "5");
  EXPECT_LT(Engine::Get().FramesDrawn() - drawn, 10 / Engine::kFrameSeconds);
}

TEST_F(ActionBarTest, TheTimeBankRestartsTheCountdownAtANewPrice) {
  ReceiveTurn(20);
  EXPECT_EQ(SentBy("延时"), R"(g/VMAddColdTime ["-1"])");
  Receive("g/VMAddColdTime", R"({"success":"1","time":"30","delayMoney":"4"})");
  EXPECT_EQ(TextAt("/qipai/Text"), "30");
  EXPECT_EQ(TextAt("/myturn/Text"), "4");
}

TEST_F(ActionBarTest, SurvivesTurnsThatMakeNoSense) {
  ReceiveTurn(20, "40|1500", false, 77);
  EXPECT_THAT(VisibleTexts("/mycontrol"), IsEmpty());
  Receive("<VMSomeOneTurn>", R"({"netID":"0","qipaiTime":"-2147483648","jiazhu":"x"})");
  Wait(2);
  EXPECT_EQ(SentBy("看牌"), "g/VMCheck []");
}

TEST_F(ActionBarTest, TheOwnerStartsTheGameAndTheOthersWait) {
  ReceiveRoom("0", "0");
  Shot("table/start_button");
  Tip::Show("带入成功");
  Wait(0.5);
  Shot("table/start_button_toast");
  EXPECT_TRUE(
      Locate("/Tip")->CanvasRect().Intersection(Locate("/startgame")->CanvasRect()).IsEmpty())
      << "the toast lies on the button";
  EXPECT_EQ(SentBy("开始游戏"), "g/VMStartGameRequest []");
  Receive("g/VMStartGameRequest", R"({"success":"1"})");
  EXPECT_FALSE(Sees("开始游戏"));

  ReceiveRoom("0", "1");
  EXPECT_TRUE(Sees("等待房主开始游戏"));
  Receive("<clickStartGame>");
  EXPECT_FALSE(Sees("开始游戏"));
}

}  // namespace
}  // namespace quorvel
