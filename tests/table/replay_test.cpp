#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/scene/stage.h"
#include "practice_server/table/hand_history.h"
#include "table/pushed_table_test.h"

namespace quorvel {
namespace {

using ReplayTest = PushedTableTest;
using RecordedHandTest = TableTest;

constexpr const char* kRecord = "https://example.com/hand";

TEST_F(ReplayTest, PlaysOneEnvelopeASecondUntilOneHasNoRoute) {
  EnterScene("Main");
  Receive("g/gameReview", R"({"success":1,"url":"https://example.com/hand"})");
  server.TakeSent();
  web.Answer(kRecord, R"({"m":"<VMPot>","a":{"potCoin":1}}
not JSON

{"m":"<VMPot>","a":{"potCoin":2}}
{"a":{}}
{"m":"<VMPot>","a":{"potCoin":3}}
)");
  const auto played = [this] {
    return Locate("/Badge/Track/Fill")->Width() / Locate("/Badge/Track")->Width();
  };
  Until("底池:1");
  Wait(0.8);
  EXPECT_TRUE(Sees("底池:1"));
  EXPECT_GT(played(), 0);
  EXPECT_LT(played(), 1);
  Until("底池:2", 0.4);
  Wait(15);
  EXPECT_TRUE(Sees("底池:2"));
  EXPECT_FLOAT_EQ(played(), 1) << "the record that stopped early still reads as played out";
  EXPECT_THAT(server.SentTo("g/vmSendtoal"), testing::IsEmpty());

  Tap("返回大厅");
  Until([] { return Stage::Get().SceneName() == "Main"; });
  EXPECT_FALSE(StaticData::isReplay);
}

TEST_F(ReplayTest, AFailedDownloadStaysInTheHall) {
  EnterScene("Main");
  Receive("g/gameReview", R"({"success":"1","url":"https://example.com/hand"})");
  web.Answer(kRecord, "", 404);
  Until("404");
  EXPECT_EQ(Stage::Get().SceneName(), "Main");
}

TEST_F(RecordedHandTest, AHandJustPlayedCanBeWatchedAgain) {
  using practice::poker::Move;
  EnterRoom({.smallBlind = 5, .seats = 6}, {{2, 1000}});
  Dealer().Rig({.button = 2,
                .holes = {{4, "Ks Kh"}, {2, "Qs Qh"}},
                .board = "2c 7d 9h Jc 3s",
                .moves = {{2, {{Move::kAllIn}}}}});
  SitDown(4, 1000);
  UntilOwnTurn();
  Tap("/myturn/quanxia");
  UntilPush("<smallRoundEnd>");
  NetMngr::Send("g/VMDesktopPlayerLeaveRequest");
  Wait(1);

  NetMngr::Send("g/gameReview", {World().Get<practice::HandHistory>().hands.All().back().id});
  Until("牌局回放");
  Until([this] { return !TextAt(SeatPart(4, "others/win")).empty(); }, 60);
  EXPECT_EQ(TextAt(SeatPart(4, "others/win")), "2000");
  EXPECT_THAT(CardsAt("Paicontrol/MyArea"), testing::ElementsAre("113", "213"));
  EXPECT_THAT(CardsAt(SeatPart(2, "others")), testing::ElementsAre("112", "212"));
  EXPECT_THAT(TextAt("/BgInfo/BG/Time"), testing::StartsWith("01:59:5"))
      << "the two hours' game had just begun when the hand was dealt";
  Shot("table/replay");
}

}  // namespace
}  // namespace quorvel
