// The controls against the real dealer, as someone new to the table would try them.

#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "support/table_test.h"

namespace quorvel {
namespace {

using practice::poker::Move;

constexpr double kPatience = 120;

// A table of nine with blinds 5/10. Seat 0 is free, and bots hold the others.
class NewcomerTest : public TableTest {
 protected:
  NewcomerTest() {
    std::map<int, practice::Chips> bots;
    for (int seat = 1; seat < 9; ++seat) bots[seat] = 1000 + 370 * seat;
    table.SetBots(bots);
  }

  // The user has the big blind, and the bots call until they run out of script.
  void RigCalls(practice::poker::MoveScript moves = {}) {
    for (int seat = 1; seat < 9; ++seat) moves[seat].resize(12, {Move::kCall});
    table.Rig({.button = 7, .holes = {{0, "As Qd"}}, .board = "Ah Qs 7c 2d 9h", .moves = moves});
  }

  void BuyIn() {
    Tap("坐下");
    Tap("确认带入");
  }

  void Await(std::string_view target) {
    Until([&] { return static_cast<bool>(Locate(target)); }, kPatience);
  }

  void AwaitGone(std::string_view target) {
    Until([&] { return !Locate(target); }, kPatience);
  }

  void TapInMenu(std::string_view entry) {
    Tap("/SystemBtn");
    Tap(entry);
  }

  // Taps, and waits until the dealer has taken the move. Gives the chips that it cost.
  practice::Chips Play(std::string_view target) {
    const practice::Chips before = table.ChipsAt(0);
    Tap(target);
    Until([this] { return !Locate("/myturn"); }, 1);
    EXPECT_EQ(OwnChips(), std::to_string(table.ChipsAt(0)));
    return before - table.ChipsAt(0);
  }

  std::string OwnChips() const { return TextAt(SeatPart(0, "others/Gold")); }

  practice::Room& room = World().rooms.Open({.name = "周五夜局",
                                             .owner = World().users.Find("100101"),
                                             .rules = {.smallBlind = 5},
                                             .state = practice::RoomState::kRunning});
  practice::Table& table = World().Get<practice::Tables>().Of(room.id);
};

TEST_F(NewcomerTest, RaisesInEveryWay) {
  RigCalls({{1, {{Move::kRaise, 30}, {Move::kCall}, {Move::kRaise, 40}}}});
  EnterRoom(room.id);
  Tap("坐下");
  Slide("/jifeipai/Slider", 3);
  Shot("table/buy_in");
  Tap("确认带入");

  UntilOwnTurn();
  Wait(4);
  Shot("table/own_turn");
  const int share = std::stoi(TextAt("/mang_di/1/Count"));
  EXPECT_EQ(Play("1/3"), share);

  UntilOwnTurn();
  Tap("加注");
  Slide("/Add/Slider", 400);
  Shot("table/raise_slider");
  const int slid = std::stoi(TextAt("/Handle/value"));
  EXPECT_EQ(Play("确定"), slid);

  UntilOwnTurn();
  Tap("延时");
  Until([this] { return std::stoi(TextAt("/qipai/Text")) > 15; });
  Tap("/jinguqejiazhu");
  Tap("/btns/5");
  Shot("table/raise_keypad");
  EXPECT_EQ(Play("确定"), 105);

  UntilOwnTurn();
  Tap("加注");
  Drag("/Add/Slider/Handle Slide Area/Handle", {400, 0});
  Play("确定");
  EXPECT_EQ(OwnChips(), "0");
  Until([this] { return !table.CurrentHand(); }, kPatience);
  Wait(0.5);
  EXPECT_EQ(OwnChips(), std::to_string(table.ChipsAt(0)));

  Drag("/bg1", {200, 0});
  Until("江南小筑");
  Shot("table/now_record");
}

TEST_F(NewcomerTest, APreActionIsPlayedUnlessThePriceChanges) {
  RigCalls({{1, {{Move::kRaise, 30}}}, {5, {{Move::kRaise, 90}}}});
  EnterRoom(room.id);
  BuyIn();
  Until("自动跟注", kPatience);
  Tap("自动跟注");
  Wait(2);
  Shot("table/pre_actions", 0);
  Until([this] { return TextAt("/nomyturn/genzhu/Text") == "80"; }, kPatience);
  EXPECT_EQ(server.SentTo("g/VMFoldPass").size(), 1u);
  Tap("自动跟注");
  EXPECT_EQ(server.SentTo("g/VMFoldPass").back(), R"(["2"])");
  Until([this] { return OwnChips() == "910"; }, 12);
  EXPECT_THAT(server.SentTo("g/VMJiaZhuGengzhu"), testing::IsEmpty());
}

TEST_F(NewcomerTest, ATurnLeftToRunOutFoldsTheCardsAndTheirHandsName) {
  RigCalls({{8, {{Move::kCall}, {Move::kRaise, 40}}}});
  EnterRoom(room.id);
  BuyIn();
  UntilOwnTurn();
  Play("看牌");
  UntilOwnTurn();
  EXPECT_EQ(TextAt("/Paixing/Text"), "两对");
  AwaitGone("/myturn");
  Wait(0.3);
  Shot("table/timed_out_fold");
  EXPECT_THAT(server.SentTo("g/VMFold"), testing::IsEmpty());
  EXPECT_FALSE(Locate("/Paixing")) << "the hand's name stayed without its cards";
}

TEST_F(NewcomerTest, LosesEverythingAndBuysInAgain) {
  table.Rig({.button = 7,
             .holes = {{0, "7s 2d"}, {1, "As Ad"}},
             .board = "Ah Qs 8c 3d 9h",
             .moves = {{1, {{Move::kAllIn}}}}});
  EnterRoom(room.id);
  BuyIn();
  UntilOwnTurn();
  EXPECT_EQ(Play("/myturn/quanxia"), 990);

  // Turning the top-up down costs the seat, and the next try at a seat asks for chips first.
  Until("补充记分牌", kPatience);
  Wait(0.4);
  TapAt({360, 1240});
  Until("记分牌不足，已为您站起");
  Tap("坐下");
  Until("记分牌不足，请先带入");
  Tap("确定");
  Tap("确认带入");
  Until("带入成功");
  Wait(0.4);
  Tap("坐下");
  Until([this] { return OwnChips() == "1000"; });
}

TEST_F(NewcomerTest, WaitsForApprovalStepsAwayAndLeaves) {
  room.rules.authorize = true;
  RigCalls();
  EnterRoom(room.id);
  BuyIn();
  Until("等待房主授权带入");
  Shot("table/approval_wait");
  AwaitGone("/DaiRuTime");
  Await("/nomyturn");

  Tap("/SystemBtn");
  Shot("table/menu");
  Tap("/bg/tuoguan");
  Until("托管中");
  Shot("table/trustee");
  Tap("回到牌局");
  AwaitGone("/outofGame");

  TapInMenu("留座离桌");
  Until("留座中");
  Shot("table/keep_seat");
  Tap("回到牌局");
  AwaitGone("/outofGame");

  TapInMenu("补充记分牌");
  Tap("确认带入");
  Until("房主已同意带入", kPatience);

  UntilOwnTurn();
  TapInMenu("站起围观");
  Until("站起将直接弃牌，是否继续？");
  Tap("确定");
  Until("坐下");
  EXPECT_THAT(VisibleTexts("/mycontrol"), testing::IsEmpty());

  Wait(0.5);
  TapInMenu("退出牌局");
  Until([] { return Stage::Get().SceneName() == "Main"; });
  EXPECT_EQ(World().users.Find("100001")->gold, 200'000 - 10);
}

}  // namespace
}  // namespace quorvel
