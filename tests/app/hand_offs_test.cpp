#include "clubs/club_screen_fixture.h"
#include "core/shell/static_data.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

using testing::Contains;

using HandOffsTest = ClubScreenFixture;

// The table hands the hall two things at once: the record of the game whose time ran out, and the
// club that the table belonged to.
TEST_F(HandOffsTest, AClubTableThatRanOutShowsItsRecordOverTheClub) {
  OpenClub("2");
  Receive("c/getMatch", R"({"gameInfo": [{"roomId": "55", "deskName": "夜局"}]})");
  Tap("夜局");
  EnterScene("Game");
  Receive("<RoomTimeOver>", R"({"message": "牌局时间已到", "Roomid": "55"})");
  Answer("牌局时间已到");
  Until([] { return Stage::Get().SceneName() == "Main"; });
  Wait(0.6);
  EXPECT_THAT(server.TakeSent(), Contains(R"(g/QDGetGameRecordDetail ["55"])"));
  EXPECT_TRUE(Sees("战绩详情"));

  PressKey(Key::Back);
  Wait(0.6);
  EXPECT_TRUE(Sees("青石") && Sees("创建牌局"));
  EXPECT_EQ(StaticData::clubId, "");
}

}  // namespace
}  // namespace quorvel
