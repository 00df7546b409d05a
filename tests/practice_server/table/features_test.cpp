#include "practice_server/table/table_fixture.h"

namespace practice {
namespace {

using poker::Move;

class TableFeatures : public TableFixture {
 protected:
  // demo in seat 0 and a bot in seat 1 are all in for 1000 each, and the flop has come.
  void GoAllIn(const char* own, const char* bots, const char* board) {
    room.rules.insurance = true;
    table.SetBots({{1, 1000}});
    table.Rig({.button = 0,
               .holes = {{0, own}, {1, bots}},
               .board = board,
               .moves = {{1, {{Move::kCall}}}}});
    Sit(demo, 0);
    AwaitTurn(demo, 0);
    AllIn(demo);
    Await(other, "<LookInsurance>");
  }
};

TEST_F(TableFeatures, TheLeaderInsuresWhileAWatcherFollowsAndIsPaidWhenOvertaken) {
  GoAllIn("As Ad", "Ks Kd", "2h 7c 9d Kh 4s");
  const Json offer = demo.Last("<Insurance>");
  EXPECT_EQ(offer["canSelectOuts"], true);
  EXPECT_EQ(offer["fanChaos"], Json::parse(R"([{"fanChao":"213"},{"fanChao":"313"}])"));
  EXPECT_EQ(other.Call("g/QDGetInsuranceInitData")["myPai"], "114|414");

  const Json quote = demo.Call("g/QDGetBaoBenDengLi", {"2"});
  EXPECT_EQ(quote["odds"], "18.9");
  EXPECT_EQ(quote["baoBen"], "53");
  EXPECT_EQ(quote["dengLi"], "100");
  demo.Call("g/QDSyncInsurance", {"-1", "53", "1001", "53", "18.9", "27.5", "105"});
  EXPECT_EQ(other.Last("<SyncInsurance>")["toubao"], "53");

  EXPECT_FALSE(Ok(other.Call("g/QDBuyInsurance", {"213|313", "53"})));
  EXPECT_FALSE(Ok(demo.Call("g/QDBuyInsurance", {"213|313", "106"})));
  EXPECT_TRUE(Ok(demo.Call("g/QDBuyInsurance", {"213|313", "53"})));
  EXPECT_EQ(other.Last("<InsuranceLater>")["odds"], "1001");
  EXPECT_EQ(Await(other, "<InsuranceTip>")["odds"], "1001");

  // Now the bot leads, and insures too.
  EXPECT_EQ(Await(demo, "<InsuranceLater>")["count"], "2");
  Await(demo, "<smallRoundEnd>");
  EXPECT_EQ(demo.Last("<InsuranceTip>")["baofei"], "53");
  EXPECT_EQ(table.ChipsAt(0), 1001);
  EXPECT_EQ(table.ChipsAt(1), 2000 - 53);
}

TEST_F(TableFeatures, AnOfferCanBeProlongedAndLapses) {
  GoAllIn("As Ad", "Ks Kd", "2h 7c 9d 3s 4s");
  EXPECT_EQ(demo.Call("g/QDBuyInsuranceAddTime")["time"], "44");
  Await(demo, "<cancelInsurance>");
  EXPECT_EQ(other.Last("<InsuranceTip>")["type"], "4");
  Await(demo, "<Insurance>");
  EXPECT_TRUE(Ok(demo.Call("g/QDCancelInsurance")));
  Await(demo, "<VMWinner>");
  EXPECT_EQ(table.ChipsAt(0), 2000);
}

TEST_F(TableFeatures, ABuyInWaitsForTheOwnerWithItsSeatHeld) {
  room.rules.authorize = true;
  const int64_t gold = other.user->gold;
  Sit(other, 2);
  EXPECT_EQ(other.Last("<isWaitAuthor>")["netID"], "2");
  EXPECT_FALSE(Ok(Sit(demo, 2)));
  EXPECT_FALSE(Ok(other.Call("g/QDIsAgreeJoinPai", {demo.Last("<ToDealWith>")["id"], "1"})));
  demo.Call("g/QDIsAgreeJoinPai", {demo.Last("<ToDealWith>")["id"], "0"});
  EXPECT_EQ(other.Last("<isRootAgree>")["agree"], "0");

  Sit(other, 2);
  EXPECT_EQ(Await(other, "<isRootAgree>")["message"], "带入申请已超时");
  EXPECT_EQ(other.user->gold, gold);

  Sit(other, 2, 3000);
  demo.Call("g/QDIsAgreeJoinPai", {demo.Last("<ToDealWith>")["id"], "1"});
  EXPECT_EQ(other.Last("<VMDesktopPlayerInfo>")["MyOwnnetID"], "2");
  EXPECT_EQ(other.user->gold, gold - 3000);
}

TEST_F(TableFeatures, ARightGuessIsPaidAfterTheHand) {
  EXPECT_EQ(demo.Call("g/guessHandInfo")["peilv"], "209.9|6.3|16.1|26.2|1.3");
  EXPECT_FALSE(Ok(demo.Call("g/guessBet", {2, 10})));
  table.SetBots({{1, 1000}});
  table.Rig({.button = 0, .holes = {{0, "7s 7d"}}});
  Sit(demo, 0);
  EXPECT_FALSE(Ok(demo.Call("g/guessBet", {2, 11})));
  EXPECT_TRUE(Ok(demo.Call("g/guessBet", {2, 10})));
  AwaitTurn(demo, 0);
  demo.Call("g/VMFold");
  EXPECT_EQ(Await(demo, "<PlayerGuess>")["coin"], std::to_string(1000 - 5 - 10 + 161));
  EXPECT_EQ(demo.Call("g/getGuessRecord", {1, 10})["recordList"][0]["winCoin"], "+151");
  const Json score = demo.Call("g/getNowRecord");
  EXPECT_EQ(score["playerList"][0]["score"], "146");
  EXPECT_EQ(score["pangguanCount"], "1");
  const Json details = other.Call("g/getRoomUserDetails", {100001});
  EXPECT_EQ(details["State"], "1");
  EXPECT_EQ(details["canShowManageBtn"], "0");
}

TEST_F(TableFeatures, TheAdRewardNeedsItsWaitAndRunsOut) {
  EXPECT_FALSE(Ok(demo.Call("g/QDStartEntertainmentAdReward")));
  const int64_t gold = demo.user->gold;
  Enter(demo, "900001");
  for (int claim = 0; claim < 5; ++claim) {
    const Json token = demo.Call("g/QDStartEntertainmentAdReward")["token"];
    EXPECT_EQ(demo.Call("g/QDClaimEntertainmentAdReward", {token})["waitSeconds"], "20");
    world.clock.Advance(20s);
    EXPECT_TRUE(Ok(demo.Call("g/QDClaimEntertainmentAdReward", {token})));
    EXPECT_FALSE(Ok(demo.Call("g/QDClaimEntertainmentAdReward", {token})));
  }
  EXPECT_FALSE(Ok(demo.Call("g/QDStartEntertainmentAdReward")));
  EXPECT_EQ(demo.Call("g/getMyInfo")["curCoin"], "7500");
  demo.Call("g/VMDesktopPlayerLeaveRequest");
  EXPECT_EQ(demo.user->gold, gold);
}

TEST_F(TableFeatures, OnlyTheOwnerAdministers) {
  const std::vector<Json> settings = {2, 4, "1", 5, 0, 1, 20};
  for (const char* route :
       {"g/VMStartGameRequest", "g/stopNextGame", "g/QDDissolvePaiJu", "g/QDGetPaiJuInfo",
        "g/setRoundDetail", "g/getRoomUserList", "g/managerUser"}) {
    EXPECT_EQ(other.Call(route, settings)["message"], "只有房主可以进行此操作") << route;
  }
  const int64_t diamonds = demo.user->diamonds;
  EXPECT_TRUE(Ok(demo.Call("g/setRoundDetail", settings)));
  EXPECT_EQ(demo.user->diamonds, diamonds - 20);
  EXPECT_EQ(other.Last("<setRoundDetailToAll>")["time"], "10800");
  EXPECT_FALSE(Ok(Sit(other, 1, 1000)));

  Sit(other, 1, 2000);
  demo.Call("g/managerUser", {100002, 1, 0});
  EXPECT_EQ(other.Last("<VMDesktopPlayerInfo>")["MyOwnnetID"], "-1");
  EXPECT_FALSE(Ok(Sit(other, 1, -1)));
  demo.Call("g/managerUser", {100002, 0, 1});
  EXPECT_FALSE(other.Last("<BeOutOfRoom>").is_null());
  EXPECT_FALSE(Ok(other.Call("g/VMDesktopPlayerEnterRequest", {room.id})));
  EXPECT_EQ(demo.Call("g/getRoomUserList")["userList"][1]["forbidEntry"], "1");
}

TEST_F(TableFeatures, ANewRoomDrawsBotsAndIsStartedPausedAndDissolved) {
  const int64_t gold = demo.user->gold;
  const std::string id = world.rooms.Open({.owner = demo.user, .rules = {.seats = 2}}).id;
  Enter(demo, id);
  EXPECT_EQ(demo.Last("<vmRinfoNotify>")["showBtnOrTips"], "0");
  Await(demo, "<VMDesktopPlayerInfoToOthers>");
  Sit(demo, 0, 200);
  demo.Call("g/VMStartGameRequest");
  demo.Call("g/stopNextGame", {"0"});
  world.clock.Advance(1min);
  EXPECT_TRUE(demo.All("<VMStartGameNotify>").empty());

  demo.Call("g/stopNextGame", {"1"});
  AwaitTurn(demo, 0);
  demo.Call("g/QDDissolvePaiJu");
  EXPECT_TRUE(Ok(demo.Call("g/VMFold"))) << "the hand is played out";
  EXPECT_EQ(Await(demo, "<RoomTimeOver>")["Roomid"], id);
  EXPECT_FALSE(world.rooms.Find(id));
  EXPECT_EQ(demo.user->gold, gold - 1);
}

TEST_F(TableFeatures, TimeEndsAGameButNotAnEntertainmentRoom) {
  const std::string id = room.id;
  Enter(other, "900001");
  other.Call("g/VMDesktopPlayerLeaveRequest");
  world.clock.Advance(7h);
  EXPECT_FALSE(demo.Last("<RoomTimeOver>").contains("Roomid"));
  EXPECT_FALSE(world.rooms.Find(id));
  EXPECT_TRUE(world.rooms.Find("900001"));
}

}  // namespace
}  // namespace practice
