/*
 * Checks what players can look up about past hands: totals, details, replays and statistics. Most
 * hands here are either seeded with the world or made by Play, which runs a scripted hand and puts
 * its record straight into HandHistory. Clients then read them back through the record routes,
 * where the reply depends on who asks. The last test plays at a real table instead, to show that
 * such hands end up in the same records.
 */
#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"
#include "practice_server/poker/bot.h"
#include "practice_server/replies.h"
#include "practice_server/table/hand_history.h"
#include "practice_server/table/table_fixture.h"

namespace practice {
namespace {

using poker::Move;
using testing::ElementsAre;

class RecordsTest : public testing::Test {
 protected:
  Json Review(const Json& gameId, const std::string& highlightType) {
    // The list is copied into its own Json, because a reference into the temporary reply would
    // dangle during the loop.
    for (const Json& hand : Json(demo.Call("g/QDGetGameData", {gameId})["list"])) {
      if (hand["type"] == highlightType) return demo.Call("g/QDGamePaiReview", {hand["id"]});
    }
    // No hand of that type gives a null value, so the caller's checks on its fields fail.
    return {};
  }

  // A new player, with the button and aces, against a bot with kings; blinds 1/2.
  void Play(poker::Chips stack, std::string_view board, poker::MoveScript script) {
    poker::HandSetup setup{
        .players = {{"100003", "我", "", 0, stack}, {"100101", "对手", "", 1, 1000}},
        .rigged = {{{0, poker::ParseCards("As Ah")}, {1, poker::ParseCards("Ks Kh")}},
                   poker::ParseCards(board)}};
    poker::HandRecord hand = PlayInstantHand(setup, world.random, script);
    // The records belong to this room and time only because they are set here; the instant hand is
    // played outside any table.
    hand.roomId = "600101";
    hand.endedAt = world.clock.Now();
    world.Get<HandHistory>().hands.Add(hand);
  }

  World world;
  LocalClient demo{world, "demo"};
};

TEST_F(RecordsTest, PlayedHandsAreCountedWhileTheRoomIsOpenAndAfter) {
  // All in for 100 and beaten; then, with 200 new chips, a continuation bet takes 10.
  Play(100, "Kd 7c 2s 3h 9d", {{0, {{Move::kAllIn}}}, {1, {{Move::kCall}}}});
  // Two moves for the button, three for the bot: raise and call before the flop, then check, raise
  // and fold on it.
  Play(200, "Qd 7c 2s 3h 9d",
       {{0, {{Move::kRaise, 9}, {Move::kRaise, 20}}},
        {1, {{Move::kCall}, {Move::kCheck}, {Move::kFold}}}});
  LocalClient player(world, "100003");
  // The two hands add up to -100 + 10 = -90, and they count even though the room is still open.
  EXPECT_THAT(Column(player.Call("g/QDGetGameRecordTotal", {"1", 1, 10})["GameRecordLog"], "score"),
              ElementsAre("-90"));
  world.rooms.Close("600101");

  const Json detail = player.Call("g/QDGetGameRecordDetail", {"600101"});
  EXPECT_EQ(detail["buy"], "300");
  EXPECT_EQ(detail["mvpname"], "对手");
  // The player bought 100 + 200 = 300 and lost 90, which leaves 210.
  EXPECT_EQ(detail["GameRecordDetailLog"].at(1)["playerSheng"], "210");

  const Json hands = player.Call("g/QDGamePai", {"600101", 1, 10})["GamePaiData"];
  EXPECT_THAT(Column(hands, "sign"), ElementsAre("2", "1"));
  const Json review = player.Call("g/QDGamePaiReview", {hands[1]["id"]});
  // The bot folded, so its cards stay hidden as 99; the player sees the aces.
  EXPECT_THAT(Column(review["positionInfo"], "paiType"), ElementsAre("99|99", "114|214"));
  EXPECT_THAT(Column(review["operation"], "type"), ElementsAre("1", "1", "2", "2", "3", "3", "3"));
  // The last five entries are the scripted moves, so 5 is a raise, 2 a call, 3 a check and 1 a
  // fold. The two entries of type 1 come before any scripted move.
  EXPECT_THAT(Column(review["operation"], "op"), ElementsAre("1", "2", "5", "2", "3", "5", "1"));
  // The hand ended on the flop, so there is no turn card.
  EXPECT_EQ(review["zhuanPai"], "");
  // demo took no part: it may list the hands with all cards hidden, but not replay them.
  EXPECT_FALSE(Succeeded(demo.Call("g/QDGamePaiReview", {hands[1]["id"]})));
  EXPECT_THAT(Column(demo.Call("g/QDGamePai", {"600101", 1, 10})["GamePaiData"], "paiXing"),
              ElementsAre("99|99", "99|99"));

  const Json figures = player.Call("g/QDGetMyselfInfo", {"1"});
  EXPECT_EQ(figures["victory"], "0.50");
  EXPECT_EQ(figures["persistentAdd"], "1.00");
  EXPECT_EQ(figures["againAdd"], "0.00");
  EXPECT_EQ(player.Call("g/QDGetAllinInfo")["allinFail"], "1");
  EXPECT_EQ(player.Call("g/QDGetOpponentInfo", {"1", 1, 10})["opponents"][0]["playerScore"], "-90");
  EXPECT_EQ(player.Call("g/QDGetPaiData")["PaiData"].at(8)["count"], "2");
  // With 10 as the last argument the loss of 100 is listed and the win of 10 is not.
  EXPECT_THAT(Column(player.Call("g/QDGetMyPaiData", {1, 10, 10})["PaiData"], "myscore"),
              ElementsAre("-100"));
}

TEST_F(RecordsTest, TheSeedOffersAnInsuredAnOmahaAndAPreflopHandForReview) {
  const Json games = demo.Call("g/QDGetGameRecordTotal", {"1", 1, 10})["GameRecordLog"];
  const Json insured = Review(games.at(0)["id"], "1");
  EXPECT_THAT(Column(insured["insurance"], "type"), ElementsAre("1", "2"));
  EXPECT_EQ(insured["insurance"][0]["failPlayers"].size(), 2u);
  // This hand ended before the flop, so its flop is empty. The next game's hand shows four hole
  // cards, as in Omaha.
  EXPECT_EQ(Review(games.at(0)["id"], "3")["fanPai"], "");
  EXPECT_EQ(Split(Review(games.at(1)["id"], "3")["currPai"].get<std::string>()).size(), 4u);
}

TEST_F(RecordsTest, LongerPeriodsHoldMoreGames) {
  const auto games = [&](const char* period) {
    return Number(demo.Call("g/QDGetGameRecordTotal", {period, 1, 10})["gameCount"]);
  };
  EXPECT_LT(games("7"), games("30"));
  // Period 1 is the widest for this route, while for g/QDGetMyselfInfo it stays below the count
  // for 7, so the codes can't be shared between the two.
  EXPECT_LT(games("30"), games("1"));
  EXPECT_LT(Number(demo.Call("g/QDGetMyselfInfo", {"1"})["gameCount"]), games("7"));
}

using LiveRecordsTest = TableFixture;

TEST_F(LiveRecordsTest, AHandAtATableHeadsTheRecordsAndCanBeReplayed) {
  Sit(demo, 0);
  Sit(other, 1);
  // Neither player is given a move, so the table has to bring the hand to its end by itself.
  Await(demo, "<VMWinner>");
  world.clock.Advance(1s);

  const Json game = demo.Call("g/QDGetGameRecordTotal", {"1", 1, 10})["GameRecordLog"].at(0);
  EXPECT_EQ(game["id"], room.id);
  // Either player may be the one who loses the 5 chips, hence the absolute value.
  EXPECT_EQ(std::abs(Number(game["score"])), 5);
  const Json hand = demo.Call("g/QDGamePai", {game["id"], 1, 10})["GamePaiData"].at(0);
  EXPECT_TRUE(Succeeded(demo.Call("g/QDGamePaiReview", {hand["id"]})));
  EXPECT_TRUE(Succeeded(demo.Call("g/gameReview", {hand["id"]})));
}

}  // namespace
}  // namespace practice
