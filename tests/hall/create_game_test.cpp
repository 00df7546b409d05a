#include "clubs/club_manager.h"
#include "clubs/main/club_panel.h"
#include "core/shell/static_data.h"
#include "device/location/get_gps.h"
#include "engine/base/strings.h"
#include "hall/create/create_game_popup.h"
#include "hall/hall_manager.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

template <class Base>
class WithCreateForm : public Base {
 protected:
  void OpenForm() {
    this->Tap("/BottomToggleGroup/Quick");
    this->Tap("创建牌局");
    this->Wait(0.5);
  }

  void CloseForm() {
    this->Tap("/BG/Top/Back");
    this->Wait(0.5);
  }

  void Choose(std::string_view slider, int step) {
    this->ScrollTo(std::string(slider) + "/Handle Slide Area/Handle");
    this->Slide(slider, step);
  }

  void Flip(std::string_view caption) {
    this->ScrollTo(caption);
    this->Tap(caption);
  }

  void Answer(std::string_view message, std::string_view button) {
    this->Until(message);
    this->Tap(button);
    this->Wait(0.5);
  }
};

class CreateGameTest : public WithCreateForm<ClientTest> {
 protected:
  CreateGameTest() {
    EnterScene("Main");
    StaticData::diamond = 500;
    OpenForm();
    Receive("g/QDGetUpdatePar", R"({"success":"1","type":"1","par":"10|20|x"})");
  }

  void ReceiveLevels(std::string_view lists) {
    Receive("g/QDGetUpdatePar", fmt::format(R"({{"success":"1","type":"4",{}}})", lists));
  }

  // The one request that a tap on the button sends, without its quotes.
  std::string Create(std::string_view name = "夜局") {
    Fill("/Title/RoomName", name);
    server.TakeSent();
    Tap("创建");
    const std::vector<std::string> sent = server.TakeSent();
    return sent.size() == 1 ? ReplaceAll(sent[0], "\"", "") : "";
  }
};

TEST_F(CreateGameTest, Holdem) {
  Choose("/Mangset/Chouma", 1);
  Choose("/NoteBefore/Silder", 1);
  Choose("/GameTime/Silder", 2);
  EXPECT_EQ(TextAt("/Mangset/Little"), "400");
  EXPECT_EQ(TextAt("/Dairu/Unit"), "1倍 = 100BB");
  Choose("/PositionCount/Silder", 7);
  Flip("保险");
  Fill("/Title/RoomName", " 夜局 ");
  Tap("创建");
  EXPECT_THAT(server.SentTo("a/QDCreateGame"),
              ElementsAre(R"(["","夜局","2|4","500","80","120","1","0","0","0","0","0",)"
                          R"("2","9","1","8","15"])"));
  EXPECT_FALSE(Sees("授权带入"));

  Receive("a/QDCreateGame", R"({"success":"0","message":"名称已被占用"})");
  Answer("名称已被占用", "确定");
  EXPECT_TRUE(Sees("奥马哈"));
  Receive("a/QDCreateGame", R"({"success":"1","roomId":123})");
  Wait(0.5);
  EXPECT_THAT(server.SentTo("g/VMDesktopPlayerEnterRequest"), ElementsAre(R"(["123"])"));
  EXPECT_FALSE(Sees("奥马哈"));
}

TEST_F(CreateGameTest, OmahaWithCrossedHandlesAndWhatSurvivesAReopening) {
  Tap("奥马哈");
  Choose("/Mangset/Chouma", 2);
  Choose("/NoteBefore/Silder", 3);
  Choose("/DoubleSilder/Min", 6);
  Choose("/DoubleSilder/Max", 2);
  Choose("/playerTimeTog/Silder", 3);
  Flip("Straddle");
  Flip("自动埋牌");
  EXPECT_EQ(Create(), "a/QDCreateErMaHaGame [,夜局,5|10,500,0,30,0,0,1,1,0,0,10,2,3,7,20]");

  CloseForm();
  OpenForm();
  EXPECT_TRUE(Sees("请输入牌局名称（最多 9 位）"));
  EXPECT_EQ(Create(), "a/QDCreateGame [,夜局,1|2,500,10,30,0,0,0,0,0,0,0,2,3,7,20]");
}

TEST_F(CreateGameTest, ShortDeckBeyondThePriceListCostsAsLevelZero) {
  Tap("短牌");
  Choose("/Mangset_duan/Chouma", 5);
  EXPECT_EQ(TextAt("/Mangset_duan/Little"), "2500");
  Choose("/GameTime/Silder", 6);
  EXPECT_TRUE(Sees("买入倍数"));
  EXPECT_EQ(TextAt("/Dairu/Unit"), "1倍 = 100前注");
  EXPECT_EQ(Create("一二三四五六七八九十"),
            "a/QDCreateShortGame [,一二三四五六七八九,25|50,500,120,360,0,0,0,0,0,0,25,2,1,8,15]");
}

TEST_F(CreateGameTest, EachSampleOnTheQuickTabOpensTheFormOnItsGame) {
  CloseForm();
  for (const auto& [sample, route] : {std::pair{"/Games/Game1", "a/QDCreateErMaHaGame "},
                                      {"/Games/Game2", "a/QDCreateShortGame "},
                                      {"/Games/Game0", "a/QDCreateGame "}}) {
    Tap(sample);
    Wait(0.5);
    EXPECT_THAT(Create(), testing::StartsWith(route)) << sample;
    CloseForm();
  }
}

TEST_F(CreateGameTest, OnlyAClubsTableHasItsIdAndApprovedBuyIns) {
  ClubManager::clubManager->clubPanel->clubId = "77";
  CloseForm();
  HallManager::singleton->createGamePopup->ShowView(CreateGamePopup::kClubTable);
  Wait(0.5);
  Flip("授权带入");
  EXPECT_EQ(Create(), "a/QDCreateGame [77,夜局,1|2,500,10,30,0,1,0,0,0,0,0,2,1,8,15]");

  CloseForm();
  OpenForm();
  EXPECT_EQ(Create(), "a/QDCreateGame [,夜局,1|2,500,10,30,0,0,0,0,0,0,0,2,1,8,15]");
}

TEST_F(CreateGameTest, NeedsANameAndThePrice) {
  EXPECT_EQ(Create("  "), "");
  Answer("请输入牌局名称", "确定");
  StaticData::diamond = 9;
  EXPECT_EQ(Create(), "");
  Answer("钻石不足，无法创建牌局", "确定");
  StaticData::diamond = 10;
  EXPECT_NE(Create(), "");
}

TEST_F(CreateGameTest, SendsWhatItShowsOfTheServersLevels) {
  Choose("/Mangset/Chouma", 11);
  ReceiveLevels(R"("par":"3|7|9","before":"1|4,0|7")");
  EXPECT_EQ(TextAt("/Mangset/Mang"), "9/18");
  EXPECT_THAT(VisibleTexts("/NoteBefore/Tip"), ElementsAre("1", "4"));

  for (const char* broken : {R"("par":"5")", R"("before":"0")", R"("par":"5|x","before":"0,0")",
                             R"("par":"5","before":"0|1.5")"}) {
    ReceiveLevels(broken);
  }
  CloseForm();
  OpenForm();
  EXPECT_EQ(TextAt("/Mangset/Mang"), "3/6");
  Choose("/NoteBefore/Silder", 1);
  EXPECT_EQ(Create(), "a/QDCreateGame [,夜局,3|6,500,10,30,0,0,0,0,0,0,4,2,1,8,15]");
}

TEST_F(CreateGameTest, TheLimitsAskForConsentOnce) {
  Flip("GPS限制");
  Shot("hall/location_consent");
  Answer("开启后将使用定位", "取消");
  EXPECT_FALSE(GetGPS::HasGpsConsent());
  Flip("IP限制");
  Answer("开启后将记录网络地址", "确定");
  EXPECT_EQ(Create(), "a/QDCreateGame [,夜局,1|2,500,10,30,0,0,0,0,0,1,0,2,1,8,15]");
  Flip("GPS限制");
  Answer("开启后将使用定位", "确定");

  CloseForm();
  OpenForm();
  Flip("GPS限制");
  EXPECT_EQ(Create(), "a/QDCreateGame [,夜局,1|2,500,10,30,0,0,0,0,1,0,0,2,1,8,15]");
}

TEST_F(CreateGameTest, TheInsuranceHelpLeavesTheWayBackOpen) {
  ScrollTo("/InsHelpBtn");
  Tap("/InsHelpBtn");
  CloseForm();
  EXPECT_FALSE(Locate("/CreateGamePopup")) << "the form is still open";
  OpenForm();
  EXPECT_FALSE(Sees("保险说明")) << "the help comes back with the form";
}

using PracticeCreateGameTest = WithCreateForm<PracticeTest>;

TEST_F(PracticeCreateGameTest, PaysThePriceShownAndEntersTheTable) {
  SignIn();
  const int diamonds = StaticData::diamond;
  OpenForm();
  Tap("短牌");
  Shot("hall/create_short_deck");
  Tap("德州");
  Fill("/Title/RoomName", "周末好友局");
  Choose("/Mangset/Chouma", 4);
  Choose("/NoteBefore/Silder", 2);
  Choose("/GameTime/Silder", 1);
  Choose("/PositionCount/Silder", 4);
  Shot("hall/create");
  EXPECT_EQ(TextAt("/Mangset/CostDiamond/value"), "80");

  Flip("自动埋牌");
  ScrollTo("IP限制");
  Shot("hall/create_rules");
  Tap("/InsHelpBtn");
  Shot("hall/insurance_help");
  Tap("知道了");
  EXPECT_FALSE(Sees("保险说明"));

  Tap("创建");
  Until([&] { return !server.SentTo("g/VMDesktopPlayerEnterRequest").empty(); });
  EXPECT_EQ(StaticData::diamond, diamonds - 80);
}

}  // namespace
}  // namespace quorvel
