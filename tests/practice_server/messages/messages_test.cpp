/*
 * Follows messages, friend requests and notices between two logged-in players. One client acts,
 * and the test then looks at the other's lists or at the counters last pushed to it. Requests and
 * notices are answered or opened by the id taken from a list, so each list call has to come before
 * the call that uses its entry.
 */
#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"
#include "practice_server/replies.h"

namespace practice {
namespace {

using testing::Not;

class MessagesTest : public testing::Test {
 protected:
  static std::vector<std::string> FriendIds(LocalClient& client) {
    return Column(client.Call("g/QDGetFriendList", {1, 100})["friends"], "playerID");
  }

  World world;
  LocalClient demo{world, "demo"};
  LocalClient demo2{world, "demo2"};
};

TEST_F(MessagesTest, EveryPagedListHasASecondPageForDemoAndIsEmptyForANewcomer) {
  struct Case {
    std::string route;
    std::vector<Json> arguments;
    std::string key;
  };
  // The key differs by route, even between msgList and msglist. A filled second page of ten means
  // that demo has more than ten entries.
  const std::vector<Case> cases{
      {"c/QDGetClubMessage", {2, 10}, "msgList"},
      {"g/QDGetMessage", {"2", 2, 10}, "msglist"},
      {"g/QDGetMessage", {"3", 2, 10}, "msglist"},
      {"g/QDGetPaiMessage", {"1", 2, 10}, "msglist"},
      {"g/QDGetPaiMessage", {"2", 2, 10}, "msglist"},
      {"g/QDGetFriendList", {2, 10}, "friends"},
      {"g/QDGetGameRecordTotal", {"7", 2, 10}, "GameRecordLog"},
      {"g/QDGetMyPaiData", {2, 10, 50}, "PaiData"},
      {"g/QDGetOpponentInfo", {"1", 2, 10}, "opponents"},
  };
  LocalClient newcomer(world, "100003");
  for (const Case& test : cases) {
    EXPECT_FALSE(demo.Call(test.route, test.arguments)[test.key].empty()) << test.route;
    // Stricter than a test for emptiness: a newcomer must get a real empty array, and a missing or
    // null key would fail.
    EXPECT_EQ(newcomer.Call(test.route, test.arguments)[test.key], Json::array()) << test.route;
  }
}

TEST_F(MessagesTest, AnAcceptedRequestMakesFriendsOnBothSidesUntilOneLeaves) {
  const Json found = demo.Call("g/QDSearchPlayer", {"2", "北城"})["friends"].at(0);
  EXPECT_EQ(found["isFriend"], "0");
  // The same text finds the player with search type 2 but not with type 1.
  EXPECT_TRUE(demo.Call("g/QDSearchPlayer", {"1", "北城"})["friends"].empty());
  EXPECT_TRUE(Succeeded(demo.Call("g/QDAddFriend", {found["playerID"], "你好"})));
  // The player found above is 100002, so this is a second request while the first is pending.
  EXPECT_FALSE(Succeeded(demo.Call("g/QDAddFriend", {"100002", "再来"})));
  EXPECT_EQ(demo2.Last(kCounters)["count"], "1");
  // A request in the opposite direction. Once demo2 accepts the first one, this one must not
  // remain in demo's messages.
  demo2.Call("g/QDAddFriend", {"100001", "同时"});

  const Json request = demo2.Call("g/QDGetMessage", {"2", 1, 10})["msglist"].at(0);
  EXPECT_EQ(request["msg"], "你好");
  // The sender can't accept the request; only the receiver's answer counts, and it makes the
  // friendship visible from both sides.
  EXPECT_FALSE(Succeeded(demo.Call("g/QDIsAgree", {request["id"], "1"})));
  EXPECT_TRUE(Succeeded(demo2.Call("g/QDIsAgree", {request["id"], "1"})));
  EXPECT_EQ(demo2.Last(kCounters)["count"], "0");
  EXPECT_THAT(Column(demo.Call("g/QDGetMessage", {"2", 1, 10})["msglist"], "msg"),
              Not(testing::Contains("同时")));
  EXPECT_THAT(FriendIds(demo), testing::Contains("100002"));
  EXPECT_EQ(demo2.Call("g/QDGetFriendDetail", {"100001"})["playerName"], demo.user->name);

  // One side's deletion ends the friendship for the other as well.
  demo2.Call("g/QDDeleteFriend", {"100001"});
  EXPECT_THAT(FriendIds(demo), Not(testing::Contains("100002")));
}

TEST_F(MessagesTest, CountersFallAsThingsAreAnsweredOrRead) {
  // A copy, because every later change pushes new counters. Buy-in requests count in paiCount, the
  // rest in count.
  const Json atLogin = demo.Last(kCounters);
  const Json buyIn = demo.Call("g/QDGetPaiMessage", {"1", 1, 10})["msglist"].at(0);
  demo.Call("g/QDIsAgreeJoinPai", {buyIn["id"], "1"});
  EXPECT_EQ(Number(demo.Last(kCounters)["paiCount"]), Number(atLogin["paiCount"]) - 1);

  const size_t friends = FriendIds(demo).size();
  const Json request = demo.Call("g/QDGetMessage", {"2", 1, 10})["msglist"].at(0);
  // Answering with 0 refuses: the friend list keeps its size, but the request no longer counts.
  demo.Call("g/QDIsAgree", {request["id"], "0"});
  EXPECT_EQ(FriendIds(demo).size(), friends);
  EXPECT_EQ(Number(demo.Last(kCounters)["count"]), Number(atLogin["count"]) - 1);

  // Reading is enough for this kind of message. The refused request took 1 off the count and
  // opening the list takes 2 more, which makes 3.
  demo.Call("g/QDGetMessage", {"3", 1, 10});
  EXPECT_EQ(Number(demo.Last(kCounters)["count"]), Number(atLogin["count"]) - 3);
}

TEST_F(MessagesTest, AnAnnouncementReachesTheMembersNoticesOnly) {
  demo.Call("c/setGongGao", {"300001", "今晚开桌", "八点见"});
  const Json sources = demo2.Call("g/QDGetNotice")["notices"];
  // The system's notices come first, then the club with its newest title.
  EXPECT_EQ(sources.at(0)["type"], "1");
  EXPECT_EQ(sources.at(1)["title"], "今晚开桌");
  const Json notice = demo2.Call("g/QDGetNoticelist", {"2", sources[1]["id"]})["msglist"].at(0);
  EXPECT_EQ(demo2.Call("g/QDGetNoticeContent", {"2", notice["id"]})["content"], "八点见");

  // Knowing the id is not enough: after leaving the club demo2 can't open its notice, while system
  // notices stay open to it.
  demo2.Call("c/quitClub", {"300001"});
  EXPECT_FALSE(Succeeded(demo2.Call("g/QDGetNoticeContent", {"2", notice["id"]})));
  const Json system = demo2.Call("g/QDGetNoticelist", {"1", ""})["msglist"].at(0);
  EXPECT_TRUE(Succeeded(demo2.Call("g/QDGetNoticeContent", {"1", system["id"]})));
}

}  // namespace
}  // namespace practice
