#include "clubs/club_manager.h"
#include "clubs/club_screen_fixture.h"
#include "clubs/main/club_panel.h"
#include "core/shell/static_data.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using ClubScreenTest = ClubScreenFixture;

constexpr const char* kRooms = R"({"gameInfo": [{"roomId": "55", "deskName": "夜局", "name": "老周",
    "clubName": "青石", "chouma": "5|10|1", "roomPeopleCount": "6|9", "state": "2"}]})";

std::string RecordPage(std::string_view name, int score) {
  return fmt::format(
      R"({{"message": "ok", "allPage": "2", "GameRecordLog": [{{"id": "1", "deskName": "{}", "score": "{}"}}]}})",
      name, score);
}

TEST_F(ClubScreenTest, OverlappingRefreshesKeepOwnedAndJoinedApart) {
  OpenTab();
  Receive("c/getMyClub", ClubList("8", "自家", "1"));
  Tap("/BottomToggleGroup/Games");
  Tap("/BottomToggleGroup/Clubs");
  EXPECT_THAT(server.SentTo("c/getMyClub"), ElementsAre(R"(["0"])", R"(["1"])", R"(["0"])"));

  Receive("c/getMyClub", ClubList("7", "青石", "0"));
  Receive("c/getMyClub", ClubList("8", "自家", "1"));
  EXPECT_THAT(VisibleTexts("/MyJoinClub"), IsSupersetOf({"青石", "ID:7"}));
  EXPECT_EQ(TextAt("/MyClub/Text"), "1");
  Receive("c/getMyClub", R"({"ClubList": []})");
  EXPECT_TRUE(Sees("还没有加入俱乐部"));

  Tap("/MyClub");
  EXPECT_TRUE(Sees("自家"));
}

TEST_F(ClubScreenTest, ARequestLostWithTheConnectionIsNotAwaited) {
  OpenTab();
  Receive("c/getMyClub", ClubList("8", "自家", "1"));
  server.Drop();
  Wait(0.2);
  server.ComeBack();
  Until([this] { return !server.SentTo("a/QDLogin").empty(); });
  Receive("a/QDLogin", R"({"success": "1", "message": "ok"})");

  Tap("/BottomToggleGroup/Games");
  Tap("/BottomToggleGroup/Clubs");
  Receive("c/getMyClub", ClubList("8", "自家", "1"));
  EXPECT_FALSE(Sees("自家"));
}

TEST_F(ClubScreenTest, TabsAskOnceAndFollowSwipes) {
  OpenClub("0");
  EXPECT_FALSE(Sees("创建牌局"));
  Tap("/Match/Tab");
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Drag("/Match/ClubContent", {-200, 0});
  Drag("/Announcement/ClubContent", {-200, 0});
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getGongGao ["7"])"));
  Receive("c/getGongGao", R"({"GongGaoList": []})");
  EXPECT_FALSE(Sees("暂无公告"));
  Receive("c/getGongGao");
  EXPECT_TRUE(Sees("暂无公告"));

  Drag("/Announcement/ClubContent", {200, 0});
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getMatch ["7",1,100])"));

  Receive("c/getClubInfo", R"({"isMine": "0"})");
  Wait(0.5);
  Drag("/ClubInfoTopPanel", {200, 0});
  EXPECT_THAT(server.SentTo("c/getClubRecord"), IsEmpty());
}

TEST_F(ClubScreenTest, RoomsReadTheirPartsAndSurviveMissingOnes) {
  OpenClub();
  Receive("c/getMatch", kRooms);
  EXPECT_THAT(VisibleTexts("/RoomItem"),
              IsSupersetOf({"房主: 老周 | 俱乐部: 青石", "5/10(1)", "6/9", "进行中"}));
  Receive("c/getMatch",
          R"({"gameInfo": [7, {"chouma": "5", "roomPeopleCount": "3", "gameType": "x"}]})");
  EXPECT_THAT(VisibleTexts("/RoomItem"), IsSupersetOf({"5/0(0)", "3/9", "未开始"}));
}

TEST_F(ClubScreenTest, RecordsArePagedUntilTheServerHasNoMore) {
  OpenClub();
  const auto pull = [this] { Drag("/Record/ClubContent", {0, 400}); };
  Tap("战绩");
  Receive("c/getClubRecord", RecordPage("甲", -35));
  EXPECT_EQ(TextAt("/Lose"), "-35");
  pull();
  Receive("c/getClubRecord", RecordPage("乙", 0));
  EXPECT_EQ(TextAt("/Win"), "0");
  pull();
  Receive("c/getClubRecord", R"({"message": "暂无数据"})");
  pull();
  EXPECT_THAT(server.SentTo("c/getClubRecord"),
              ElementsAre(R"(["7",1,10])", R"(["7",2,10])", R"(["7",3,10])"));
  Wait(1);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"甲", "乙"}));

  Tap("公告");
  Tap("战绩");
  Receive("c/getClubRecord", R"({"message": "暂无数据"})");
  EXPECT_THAT(VisibleTexts("/Record/ClubContent"), ElementsAre("暂无战绩"));
}

TEST_F(ClubScreenTest, APageCountThatIsNoNumberReadsOne) {
  OpenClub();
  Tap("战绩");
  for (int pull = 0; pull < 3; ++pull) {
    Receive("c/getClubRecord", R"({"message": "ok", "allPage": "x", "GameRecordLog": []})");
    ClubManager::clubManager->clubPanel->SetRecordReflash();
  }
  EXPECT_THAT(server.SentTo("c/getClubRecord"), ElementsAre(R"(["7",1,10])", R"(["7",2,10])"));
}

TEST_F(ClubScreenTest, AnotherTabClosesTheClubWithItsWallet) {
  OpenClub();
  Receive("c/getClubRevenue", R"({"success": "1"})");
  Tap("/BottomToggleGroup/Games");
  EXPECT_FALSE(Sees("俱乐部钱包余额"));
  PressKey(Key::Back);
  Until("确定退出游戏吗?");
}

TEST_F(ClubScreenTest, AnotherClubShowsNeitherTheRowsNorTheWalletOfTheLast) {
  OpenClub();
  Receive("c/getMatch", kRooms);
  Receive("c/getClubRevenue", R"({"success": "1"})");
  EXPECT_TRUE(Sees("俱乐部钱包余额"));
  PressKey(Key::Back);
  EXPECT_FALSE(Sees("俱乐部钱包余额"));

  Tap("/MyClub");
  Tap("自家");
  EXPECT_FALSE(Sees("夜局"));
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getMatch ["8",1,100])"));
}

TEST_F(ClubScreenTest, TheWalletShowsWhatItIsSent) {
  OpenClub();
  Receive("c/getClubRevenue");
  Answer("无法获取俱乐部钱包");
  Receive("c/getClubRevenue", R"({"success": "1", "settledGold": 12})");
  EXPECT_EQ(TextAt("/settledGold"), "12");
  EXPECT_EQ(TextAt("/walletDiamond"), "0");
  Tap("查看明细");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getClubRevenueDetail ["7",1,50])"));

  Receive("c/getClubRevenueDetail", R"({"success": "1"})");
  EXPECT_TRUE(Sees("暂无收益记录"));
  Receive("c/getClubRevenueDetail", R"({"success": "1", "list": ["x",
      {"bizDate": 365, "sourceType": "RAKE", "ownerAmount": 4, "currencyType": 2, "status": "3"}]})");
  EXPECT_THAT(VisibleTexts("/Scroll"), ElementsAre("365", "底池抽水", "+4 钻石", "3"));
  Tap("关闭");
  EXPECT_TRUE(Sees("累计已发放"));
}

TEST_F(ClubScreenTest, TheHallReopensTheClubOfATableButNotAfterARefusalOrSignOut) {
  OpenClub("2");
  Receive("c/getMatch", kRooms);
  Tap("夜局");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/VMDesktopPlayerEnterRequest ["55"])"));
  EnterScene("Main");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"青石", "创建牌局"}));
  EXPECT_THAT(server.TakeSent(), Contains(R"(c/getMatch ["7",1,100])"));
  EXPECT_EQ(StaticData::clubId, "");

  Receive("c/getMatch", kRooms);
  Tap("夜局");
  Receive("g/VMDesktopPlayerEnterRequest", R"({"success": "0", "message": "房间已满"})");
  Answer("房间已满");
  EXPECT_EQ(StaticData::clubId, "");

  Tap("夜局");
  EnterScene("Login");
  EXPECT_EQ(StaticData::clubId, "");

  Receive("c/joinClub", R"({"message": "迟到的回复"})");
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
