#include "clubs/club_screen_fixture.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

using ClubListsTest = ClubScreenFixture;

TEST_F(ClubListsTest, HotClubsAreSearchedAsTypedAndJoinedOnlyWhereNotAMember) {
  OpenTab();
  server.TakeSent();
  Press("/MyClub");
  EXPECT_TRUE(Sees("还没有创建俱乐部"));
  Shot("clubs/owned_empty");
  Press("/MyClubPanel/TitleBar/Back");

  Press("/JoinBtn");
  Receive("c/getHotClub", R"({"HotClubList": [{"clubId": "5", "clubName": "红枫", "isJoin": "1"},
      {"clubId": "6", "clubName": "白桦", "isJoin": "0"}]})");
  Tap("已加入");
  Tap("加入");
  for (const char* text : {"", "白"}) {
    Fill("/Search", text);
    PressKey(Key::Enter);
  }
  Receive("c/getClub", R"({"HotClubList": []})");
  EXPECT_TRUE(Sees("没有找到俱乐部"));
  Shot("clubs/hot_empty");
  Receive("c/getClub", R"({"HotClubList": [{"clubId": "6", "clubName": "白桦"}]})");
  EXPECT_FALSE(Sees("红枫"));
  Tap("/Clear");
  EXPECT_TRUE(Sees("白桦"));
  EXPECT_EQ(TextAt("/Search"), "搜索俱乐部名称或 ID");
  Press("/HotClubTopPanel/TitleBar/Back");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre("c/getHotClub []", R"(c/joinClub ["6"])", R"(c/getClub [""])",
                          R"(c/getClub ["白"])", R"(c/getMyClub ["0"])"));
}

}  // namespace
}  // namespace quorvel
