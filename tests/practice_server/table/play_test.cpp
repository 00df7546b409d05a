#include "practice_server/table/hand_history.h"
#include "practice_server/table/replay.h"
#include "practice_server/table/table_fixture.h"

namespace practice {
namespace {

using poker::Move;
using testing::ElementsAre;
using testing::IsEmpty;

// demo has the button in seat 0; the bots in seats 1 and 2 post the blinds.
class TablePlay : public TableFixture {
 protected:
  void Deal(poker::MoveScript moves) {
    table.SetBots({{1, 100}, {2, 300}});
    table.Rig({.button = 0,
               .holes = {{0, "Qs Qd"}, {1, "As Ad"}, {2, "Ks Kd"}},
               .board = "3h 8c 9d Jh 4s",
               .moves = std::move(moves)});
    Sit(demo, 0);
    demo.inbox.clear();
    AwaitTurn(demo, 0);
  }

  static Json LastActionAt(const LocalClient& client, const char* seat) {
    Json last;
    for (const Json& action : client.All("<VMSomeOneXiaZhu>")) {
      if (action["netID"] == seat) last = action;
    }
    return last;
  }
};

TEST_F(TablePlay, AHandIsPushedInTheOrderThatTheClientDraws) {
  Deal({{1, {{Move::kFold}}}, {2, {{Move::kCall}, {Move::kFold}}}});
  EXPECT_EQ(demo.Last("<VMStartGameNotify>")["cards"], "112|412");
  EXPECT_EQ(other.Last("<VMStartGameNotify>")["cards"], "");
  EXPECT_EQ(demo.Last("<VMSomeOneTurn>")["jiazhu"], "20|1000");
  EXPECT_TRUE(Ok(demo.Call("g/VMJiaZhuGengzhu", {0, "30"})));
  Await(demo, "<smallRoundEnd>");

  std::vector<std::string> routes = demo.Routes();
  std::erase_if(routes, [](auto& route) { return route.find("Turn>") != route.npos; });
  const char* bet = "<VMSomeOneXiaZhu>";
  EXPECT_THAT(
      routes,
      ElementsAre("<VMDesktopBankerInfo>", bet, bet, "<VMPot>", "<VMStartGameNotify>",
                  "g/VMJiaZhuGengzhu", bet, bet, bet, "<VMPot>", "<coinFlyTocenter>",
                  "<VMCardInfo>", "<HandsCaresBiggest>", bet, "<VMPot>", "<coinFlyTocenter>",
                  "<VMWinner>", "<showLeftCards>", "<smallRoundEnd>", "<VMDesktopPlayerInfo>"));
  EXPECT_EQ(demo.Last("<VMDesktopPlayerInfo>")["playinfoList"][0]["playCoin"], "1035");
}

TEST_F(TablePlay, AThreeWayAllInShowsSidePotsAndAsksTheLoserForChips) {
  Deal({{1, {{Move::kAllIn}}}, {2, {{Move::kAllIn}}}});
  AllIn(demo);
  EXPECT_EQ(Await(other, "<VMSidePot>")["potCoin"], Json({"300", "400"}));
  EXPECT_EQ(other.Last("<VMDesktopPlayerInfoToOthers>")["playCoin"], "700") << "nobody called it";
  EXPECT_EQ(Await(other, "<VMWinner>")["winnerList"],
            Json::parse(R"([{"netID":"1","winCoin":"300"},{"netID":"2","winCoin":"400"}])"));

  Await(demo, "<smallRoundEnd>");
  table.SetChips(0, 50);
  table.Rig({.holes = {{0, "7s 2d"}, {1, "As Ad"}, {2, "Ks Kd"}},
             .board = "3h 8c 9d Jh 4s",
             .moves = {{1, {{Move::kAllIn}}}, {2, {{Move::kFold}}}}});
  AwaitTurn(demo, 0);
  EXPECT_EQ(demo.Last("<VMSomeOneTurn>")["showAllin"], "1");
  AllIn(demo);
  Await(demo, "<NeedToAddmoney>");
  demo.Call("g/cancelAddMoney");
  EXPECT_TRUE(Ok(demo.Last("<BeOutOfDesk>")));
  EXPECT_EQ(Sit(demo, 0, -1)["success"], "2");
}

TEST_F(TablePlay, IllegalMovesAreRefusedAndTheTurnStays) {
  Deal({});
  EXPECT_FALSE(Ok(other.Call("g/VMFold")));
  EXPECT_FALSE(Ok(demo.Call("g/VMCheck")));
  EXPECT_EQ(demo.Call("g/VMJiaZhuGengzhu", {0, "19"})["message"], "加注不能少于20");
  EXPECT_TRUE(Ok(demo.Call("g/VMJiaZhuGengzhu", {0, "5000"})));
  EXPECT_EQ(LastActionAt(demo, "0")["opratorMode"], "4");
  EXPECT_FALSE(Ok(demo.Call("g/VMFold")));
}

TEST_F(TablePlay, TheTimeBankDelaysTheTimeoutAndASecondTimeoutStartsTrusteeMode) {
  Deal({{1, {{Move::kCall}}}, {2, {{Move::kAllIn}}}});
  const int64_t diamonds = demo.user->diamonds;
  const Json bought = demo.Call("g/VMAddColdTime", {"15"});
  EXPECT_EQ(bought["time"], "29");
  EXPECT_EQ(bought["delayMoney"], "4");
  EXPECT_EQ(demo.user->diamonds, diamonds - 2);
  world.clock.Advance(30s);
  EXPECT_TRUE(table.CurrentHand()->Awaits(0));
  world.clock.Advance(1s);
  EXPECT_EQ(LastActionAt(other, "0")["opratorMode"], "0");
  EXPECT_EQ(Await(other, "<tuoGuan>")["deposit"], true);
  demo.Call("g/tuoGuan", {false});
  AwaitTurn(demo, 0);
}

TEST_F(TablePlay, AnAutoCallHoldsOnlyForTheAmountThatWasShown) {
  Deal({{1, {{Move::kCall}, {Move::kRaise, 10}, {Move::kRaise, 10}, {Move::kCall}}},
        {2, {{Move::kCheck}, {Move::kCall}, {Move::kRaise, 40}}}});
  demo.Call("g/VMJiaZhuGengzhu", {1, "10"});
  AwaitTurn(demo, 1);
  AwaitTurn(demo, 1);
  EXPECT_EQ(demo.Last("<VMSomeOneNoTurn>")["type"], "1");
  AwaitTurn(demo, 2);
  EXPECT_EQ(demo.Last("<VMSomeOneNoTurn>")["type"], "3");
  demo.Call("g/VMFoldPass", {"2"});
  AwaitTurn(demo, 2);
  EXPECT_EQ(LastActionAt(demo, "0")["leftMoney"], "980");
  demo.Call("g/VMFoldPass", {"2"});
  EXPECT_EQ(Await(demo, "<VMSomeOneTurn>")["genzhu"], "40");
  EXPECT_TRUE(table.CurrentHand()->Awaits(0));
}

TEST_F(TablePlay, AfterALostLinkThePlayerIsBackWithCardsChipsAndTurn) {
  Deal({{1, {{Move::kFold}}}, {2, {{Move::kCheck}, {Move::kRaise, 20}}}});
  demo.Call("g/VMJiaZhuGengzhu", {1, "10"});
  AwaitTurn(demo, 0);
  world.SignOut(demo);
  world.clock.Advance(4500ms);

  LocalClient back(world, "demo");
  EXPECT_EQ(back.Last("<inRoom>")["roomID"], room.id);
  back.Call("g/vmSendtoal");
  const Json seats = back.Last("<VMDesktopPlayerInfo>")["playinfoList"];
  EXPECT_EQ(seats[0]["playCoin"], "990");
  EXPECT_EQ(seats[1]["isInGame"], "0");
  EXPECT_EQ(seats[2]["betMoney"], "20");
  EXPECT_EQ(back.Last("<VMStartGameNotify>")["cards"], "112|412");
  EXPECT_EQ(back.Last("<VMCardInfo>")["cards"], "203|308|409");
  EXPECT_EQ(back.Last("<VMPot>")["potCoin"], "45");
  EXPECT_EQ(back.Last("<VMSomeOneTurn>")["qipaiTime"], "10");
  EXPECT_TRUE(Ok(back.Call("g/VMFold")));
}

TEST_F(TablePlay, StandingUpFoldsAndLeavingCashesOut) {
  const int64_t gold = demo.user->gold;
  Deal({});
  demo.Call("g/VMJiaZhuGengzhu", {0, "40"});
  EXPECT_TRUE(Ok(demo.Call("g/VMDesktopPlayerCanObRequest")));
  demo.Call("g/VMDesktopPlayerObRequest");
  EXPECT_EQ(other.Last("<VMDesktopPlayerObNotify>")["netID"], "0");
  EXPECT_EQ(demo.Last("<VMDesktopPlayerInfo>")["MyOwnnetID"], "-1");
  EXPECT_TRUE(Ok(Sit(demo, 4, -1)));
  EXPECT_EQ(table.ChipsAt(4), 960);
  demo.Call("g/VMDesktopPlayerLeaveRequest");
  EXPECT_EQ(demo.user->gold, gold - 40);
}

TEST_F(TablePlay, AKeptSeatIsDealtOutAndLostInTheEnd) {
  Deal({});
  demo.Call("g/startUpKeeySeat");
  EXPECT_EQ(other.Last("<VMDesktopPlayerWaitWhileNotify>")["keepTime"], "180");
  EXPECT_EQ(Await(demo, "<VMStartGameNotify>")["netID"], "2|1");
  demo.Call("g/VMDesktopPlayerReturnRequest");
  EXPECT_NE(Await(demo, "<VMStartGameNotify>")["cards"], "");
  demo.Call("g/startUpKeeySeat");
  Await(demo, "<BeOutOfDesk>");
}

TEST_F(TablePlay, AFinishedHandIsReviewedAndReplayedWithoutHiddenCards) {
  EXPECT_FALSE(Ok(demo.Call("g/roundReview", {1, 0})));
  Deal({{1, {{Move::kFold}}}, {2, {{Move::kFold}}}});
  demo.Call("g/VMJiaZhuGengzhu", {0, "30"});
  Await(demo, "<showLeftCards>");
  EXPECT_TRUE(Ok(demo.Call("g/showLeftCards")));
  EXPECT_EQ(other.All("<VMCardInfo>").size(), 3u);

  const Json review = demo.Call("g/roundReview", {1, 1});
  EXPECT_EQ(review["commonCard"], "99|99|99|99|99");
  EXPECT_EQ(review["playerList"][0]["card"], "99|99");
  EXPECT_EQ(review["playerList"][2]["card"], "112|412");
  EXPECT_EQ(review["playerList"][2]["score"], "15");
  EXPECT_FALSE(Ok(other.Call("g/roundReview", {1, 1})));

  const int id = world.Get<HandHistory>().hands.All().back().id;
  const auto download = [&](LocalClient& client) {
    const std::string url = client.Call("g/gameReview", {std::to_string(id)})["url"];
    return world.web.Serve({.path = url.substr(url.find("/hands/"))}).body;
  };
  EXPECT_THAT(download(demo), testing::HasSubstr("112|412"));
  EXPECT_THAT(download(other), testing::Not(testing::HasSubstr("112|412")));
  EXPECT_THAT(download(other), testing::HasSubstr(R"({"netID":"0","winCoin":"25"})"));
}

TEST_F(TablePlay, EverySeededRoomDealsANewcomerInAndSleepsOnceTheyLeave) {
  const auto& hands = world.Get<HandHistory>().hands.All();
  other.Call("g/VMDesktopPlayerLeaveRequest");
  demo.user->gold = 100'000'000;
  for (const Room* seeded : world.rooms.All()) {
    if (!seeded->owner->isBot || seeded->seated == seeded->rules.seats) continue;
    SCOPED_TRACE(seeded->id);
    Enter(demo, seeded->id);
    EXPECT_TRUE(Ok(Sit(demo, 0, seeded->rules.minBuyIn * seeded->rules.BuyInUnit())));
    while (Await(demo, "<VMStartGameNotify>")["cards"] == "") continue;
    demo.inbox.clear();
  }
  demo.Call("g/VMDesktopPlayerLeaveRequest");
  world.clock.Advance(5min);
  const size_t played = hands.size();
  world.clock.Advance(5min);
  EXPECT_EQ(hands.size(), played);
}

TEST_F(TablePlay, RandomRequestsNeitherStallTheTableNorLoseGold) {
  room.rules = {.smallBlind = 5, .ante = 1, .seats = 6, .insurance = true, .straddle = true};
  table.SetBots({{1, 300}, {2, 700}, {3, 2000}});
  table.AddMinutes(600);
  const int64_t gold = (demo.user->gold = 10'000'000) + (other.user->gold = 10'000'000);
  const std::vector<std::pair<std::string, std::vector<Json>>> often = {
      {"g/VMCheck", {}},
      {"g/VMJiaZhuGengzhu", {1, "0"}},
      {"g/VMJiaZhuGengzhu", {0, "60"}},
      {"g/VMFoldPass", {"2"}},
      {"g/tuoGuan", {false}},
      {"g/VMDesktopPlayerReturnRequest", {}},
      {"g/QDCancelInsurance", {}}};
  const decltype(often) seldom = {{"g/VMJiaZhuGengzhu", {2, "-1"}},
                                  {"g/VMFoldPass", {"3"}},
                                  {"g/VMFold", {}},
                                  {"g/VMAddCoin", {"1000"}},
                                  {"g/cancelAddMoney", {}},
                                  {"g/startUpKeeySeat", {}},
                                  {"g/tuoGuan", {true}},
                                  {"g/showLeftCards", {}},
                                  {"g/vmSendtoal", {}},
                                  {"g/VMDesktopPlayerObRequest", {}},
                                  {"g/VMDesktopPlayerLeaveRequest", {}}};
  Random random(3);
  testing::internal::CaptureStderr();
  for (int step = 0; step < 8000; ++step) {
    LocalClient& client = random.Chance(0.5) ? demo : other;
    if (!world.Get<Tables>().Find(*client.user)) Enter(client, room.id);
    if (random.Chance(0.2)) Sit(client, random.Between(0, 5));
    const auto& [route, arguments] = random.Pick(random.Chance(0.9) ? often : seldom);
    client.Call(route, arguments);
    client.inbox.clear();
    world.clock.Advance(Duration(random.Between(0, 1500)));
  }
  const std::string roomId = room.id;
  world.rooms.Close(roomId);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());

  const auto hands = world.Get<HandHistory>().hands.OfRoom(roomId);
  EXPECT_GT(hands.size(), 150u);
  Chips net = 0;
  for (const poker::HandRecord* hand : hands) {
    for (const User* user : {demo.user, other.user}) {
      if (const auto* player = hand->FindUser(user->id)) net += player->Net();
    }
    const auto replay = ReplayOf(*hand, demo.user->id);
    EXPECT_EQ(std::ranges::count(replay, "<VMCardInfo>", &TablePush::route),
              std::max<int>(std::ssize(hand->board) - 2, 0));
  }
  EXPECT_EQ(demo.user->gold + other.user->gold, gold + net);
}

}  // namespace
}  // namespace practice
