/*
 * Drives the club routes through in-process clients and checks who may call them, what they cost
 * and what they change. Each test starts from a new World with demo logged in, and a second client
 * is added where two accounts must meet, as when an owner answers a request. Results come from the
 * reply, while balances and waiting counts are read from the last message pushed under a given
 * name or from the world itself. Waiting is done by advancing the world's clock, not by sleeping.
 */
#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"
#include "practice_server/replies.h"

namespace practice {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr char kOwned[] = "300001";
constexpr char kSmall[] = "300002";
constexpr char kManaged[] = "300003";
constexpr char kJoined[] = "300004";
constexpr char kOfDemo2[] = "300011";
constexpr char kOfBots[] = "300012";

class ClubsTest : public testing::Test {
 protected:
  std::vector<std::string> JoinedIds(LocalClient& client) {
    return Column(client.Call("c/getMyClub", {"1"})["ClubList"], "clubId");
  }

  // Declared before demo, which is built on it and must be destroyed first.
  World world;
  LocalClient demo{world, "demo"};
};

TEST_F(ClubsTest, EachRouteNeedsItsRole) {
  // Placeholder that the loop swaps for the id of the club under test. In c/fixClubInfo it also
  // fills the name, so each club is renamed to its own id and no two new names collide.
  const Json club = "the club";
  struct Case {
    std::string route;
    std::vector<Json> arguments;
    int rolesAllowed;  // Counted from the owner down.
  };
  // The cases share one world, so their order matters: c/dissClub comes last because it removes
  // the owned club that the earlier rows need. c/delMember takes out 100121 and leaves 100120 for
  // c/setManager after it.
  const std::vector<Case> cases{
      {"c/getClubInfo", {club}, 3},
      {"c/getMatch", {club, 1, 100}, 3},
      {"c/getClubRecord", {club, 1, 10}, 3},
      {"c/getGongGao", {club}, 3},
      {"c/getCoinContent", {club}, 3},
      {"c/getDiamondContent", {club}, 3},
      {"c/memberFindAll", {club}, 3},
      {"c/memberFind", {club, ""}, 3},
      {"c/memberInfo", {"100120", club}, 3},
      {"g/QDGetNoticelist", {"2", club}, 3},
      {"c/managerFindAll", {club}, 2},
      {"c/managerFind", {club, ""}, 2},
      {"c/selectFind", {club, "", ""}, 2},
      {"c/getManager", {club}, 2},
      {"c/setClubTag", {club, "1"}, 2},
      {"c/fixClubInfo", {club, "club_icon_01", club, "", "", "", "休闲局", ""}, 2},
      {"c/setGongGao", {club, "标题", "内容"}, 2},
      {"c/delGongGao", {club}, 2},
      {"c/getWelcome", {club}, 2},
      {"c/setWelcomeWord", {club, "欢迎", "1"}, 2},
      {"c/setSendCoin", {club, "1"}, 2},
      {"c/setSendDiamond", {club, "1"}, 2},
      {"c/setRefuseAndSelf", {club, 1, 1}, 2},
      {"c/getUpdateCost", {club}, 2},
      {"c/updateClub", {club, "4"}, 2},
      {"c/getPlayerDiamondInfo", {club}, 2},
      {"c/sendToPlayerDiamond", {club, "大漠孤烟", "1"}, 2},
      {"c/getPlayerDiamondrecord", {club}, 2},
      {"c/delMember", {"100121", club}, 2},
      {"c/setManager", {club, "100120", "1"}, 1},
      {"c/getClubRevenue", {club}, 1},
      {"c/getClubRevenueDetail", {club, 1, 50}, 1},
      {"c/dissClub", {club}, 1},
  };
  // Indexed by demo's role: owner, manager, plain member, outsider. A row with 2 must therefore
  // succeed for indexes 0 and 1 and fail for 2 and 3.
  const std::array clubByRole{kOwned, kManaged, kJoined, kOfDemo2};
  for (const Case& test : cases) {
    for (int role = 0; role < 4; ++role) {
      std::vector<Json> arguments = test.arguments;
      std::ranges::replace(arguments, club, Json(clubByRole[role]));
      const Json reply = demo.Call(test.route, arguments);
      EXPECT_EQ(Succeeded(reply), role < test.rolesAllowed) << test.route << role << reply;
    }
  }
}

TEST_F(ClubsTest, AClubIsPaidForEditedAndDissolvedWithItsRooms) {
  EXPECT_EQ(demo.Call("c/setClubTag", {nullptr, "0"})["tagType"], "0");
  // Taken before the two refused attempts, so the balance check after the third also shows that
  // those cost nothing.
  const int64_t before = demo.user->diamonds;
  const auto create = [&](std::string name) {
    return demo.Call("c/createClub", {"club_icon_02", name, "@tg", "", "", "甲|乙"});
  };
  EXPECT_FALSE(Succeeded(create(" ")));
  EXPECT_FALSE(Succeeded(create("星光牌社")));
  const std::string id = create("新社")["clubId"];
  EXPECT_EQ(Number(demo.Last("<UpdateGoldDiamond>")["diamond"]),
            before - Number(demo.Call("c/getDiamondCost")["DiamondCost"]));
  EXPECT_FALSE(demo.Call("c/getMatch", {id, 1, 100}).contains("gameInfo"));
  EXPECT_EQ(demo.Call("c/getClubRecord", {id, 1, 10})["message"], "暂无数据");

  // A plain member may not ask for a room in a club, so kJoined is refused; the same room passes
  // once it belongs to the club demo has just created.
  Room room{.name = "首局", .owner = demo.user, .clubId = kJoined, .price = 20};
  EXPECT_THROW(world.rooms.requested(room), Refusal);
  room.clubId = id;
  world.rooms.requested(room);
  const std::string roomId = world.rooms.Open(room).id;
  // Of the room's price of 20, 6 diamonds are pending as the club's revenue.
  EXPECT_EQ(demo.Call("c/getClubRevenue", {id})["pendingDiamond"], "6");

  // The room was opened under the old name, yet c/getMatch must list it under the new one.
  demo.Call("c/fixClubInfo", {id, "club_icon_05", "改名社", "", "line", "", "丙", "简介"});
  const Json info = demo.Call("c/getClubInfo", {id});
  EXPECT_EQ(info["clubLine"], "line");
  EXPECT_EQ(info["clubJianJie"], "简介");
  EXPECT_THAT(Column(demo.Call("c/getMatch", {id, 1, 100})["gameInfo"], "clubName"),
              ElementsAre("改名社"));

  // An owner can't quit. Dissolving the club is the way out, and it closes the club's open room
  // too.
  EXPECT_FALSE(Succeeded(demo.Call("c/quitClub", {id})));
  demo.Call("c/dissClub", {id});
  EXPECT_EQ(world.rooms.Find(roomId), nullptr);
  EXPECT_THAT(Column(demo.Call("c/getMyClub", {"0"})["ClubList"], "clubId"),
              ElementsAre(kOwned, kSmall));
}

TEST_F(ClubsTest, JoiningWaitsForAnAnswer) {
  LocalClient owner(world, "demo2");
  // The count at login is the baseline, so the later checks look at the change alone.
  const int64_t waiting = Number(owner.Last(kCounters)["count"]);
  EXPECT_TRUE(Succeeded(demo.Call("c/joinClub", {kOfDemo2})));
  EXPECT_FALSE(Succeeded(demo.Call("c/joinClub", {kOfDemo2})));
  // A bot club answers by itself after a delay, while a player's club waits for its owner: 15
  // seconds later demo is in kOfBots but not yet in kOfDemo2.
  demo.Call("c/joinClub", {kOfBots});
  EXPECT_THAT(JoinedIds(demo), Not(testing::Contains(kOfBots)));
  world.clock.Advance(15s);
  EXPECT_THAT(JoinedIds(demo), AllOf(testing::Contains(kOfBots), Not(testing::Contains(kOfDemo2))));
  EXPECT_EQ(Number(owner.Last(kCounters)["count"]), waiting + 1);
  EXPECT_THAT(Column(owner.Call("c/QDGetClubMessage", {1, 10})["msgList"], "userId"),
              ElementsAre("100001"));

  // The applicant can't approve the request, and the owner can answer it once: a second answer
  // fails. The number 300011 is kOfDemo2.
  EXPECT_FALSE(Succeeded(demo.Call("c/IsAgree", {100001, 300011, 1})));
  EXPECT_TRUE(Succeeded(owner.Call("c/IsAgree", {100001, 300011, 1})));
  EXPECT_FALSE(Succeeded(owner.Call("c/IsAgree", {100001, 300011, 1})));
  EXPECT_EQ(Number(owner.Last(kCounters)["count"]), waiting);
  EXPECT_EQ(demo.Call("c/getClub", {"北城"})["HotClubList"][0]["isJoin"], "1");
  EXPECT_EQ(demo.Call("g/QDGetMessage", {"3", 1, 10})["msglist"][0]["title"],
            "欢迎加入北城扑克社！");

  // Quitting makes a new request possible; this one is answered with 0, a refusal.
  demo.Call("c/quitClub", {kOfDemo2});
  demo.Call("c/joinClub", {kOfDemo2});
  owner.Call("c/IsAgree", {100001, 300011, 0});
  EXPECT_THAT(JoinedIds(demo), Not(testing::Contains(kOfDemo2)));

  // With these settings the club isn't found even by its exact id.
  owner.Call("c/setRefuseAndSelf", {kOfDemo2, 0, 1});
  EXPECT_TRUE(demo.Call("c/getClub", {kOfDemo2})["HotClubList"].empty());
}

TEST_F(ClubsTest, ManagersAreLimitedByTheLevelAndCannotRemoveTheirPeers) {
  const auto appoint = [&](const char* id) {
    return Succeeded(demo.Call("c/setManager", {kOwned, id, "1"}));
  };
  // Three managers fit the club's first level, and the fourth has to wait for the upgrade to 4.
  // Going back down to 3 is refused.
  EXPECT_TRUE(appoint("100002") && appoint("100103") && appoint("100104"));
  EXPECT_FALSE(appoint("100105"));
  EXPECT_TRUE(Succeeded(demo.Call("c/updateClub", {kOwned, "4"})));
  EXPECT_FALSE(Succeeded(demo.Call("c/updateClub", {kOwned, "3"})));
  EXPECT_TRUE(appoint("100105"));

  LocalClient manager(world, "demo2");
  // demo2 is 100002, so these are the owner, the manager's own account and a fellow manager. The
  // last can be removed once demo has demoted it.
  for (const char* id : {"100001", "100002", "100103"}) {
    EXPECT_FALSE(Succeeded(manager.Call("c/delMember", {id, kOwned}))) << id;
  }
  demo.Call("c/setManager", {kOwned, "100103", "0"});
  EXPECT_TRUE(Succeeded(manager.Call("c/delMember", {"100103", kOwned})));
  EXPECT_TRUE(demo.Call("c/managerFind", {kOwned, "半盏"})["MemberList"].empty());
}

TEST_F(ClubsTest, TheMemberFilterSplitsByActivity) {
  const auto count = [&](const char* joined, const char* active) {
    return demo.Call("c/selectFind", {kOwned, joined, active})["MemberList"].size();
  };
  EXPECT_EQ(count("2", "5"), demo.Call("c/managerFindAll", {kOwned})["MemberList"].size());
  // Activity choices 3 and 4 divide the members between them, so their sizes must add up to the
  // full list; choice 0 is narrower than 3.
  EXPECT_EQ(count("", "3") + count("", "4"), count("", ""));
  EXPECT_LT(count("", "0"), count("", "3"));
  EXPECT_LT(count("0", ""), count("1", ""));
}

TEST_F(ClubsTest, GiftsMoveDiamondsWithinTheQuota) {
  const auto give = [&](const char* name, const char* count) {
    return Succeeded(demo.Call("c/sendToPlayerDiamond", {kSmall, name, count}));
  };
  // References into the world, so member.diamonds read further down is the balance after the gift.
  const User& outsider = world.users.Get("100112");
  const User& member = world.users.Get("100103");
  const int64_t own = demo.user->diamonds;
  const int64_t theirs = member.diamonds;
  // The quota is 1000: 1001 breaks it at once, and after a gift of 600 another 401 fails because
  // 400 is left. Zero, negative and fractional counts are refused as well.
  for (const char* count : {"0", "-5", "1.5", "1001"})
    EXPECT_FALSE(give("半盏流年", count)) << count;
  EXPECT_FALSE(give(outsider.name.c_str(), "1"));
  EXPECT_TRUE(give("半盏流年", "600"));
  EXPECT_FALSE(give("半盏流年", "401"));

  EXPECT_EQ(demo.user->diamonds, own - 600);
  EXPECT_EQ(member.diamonds, theirs + 600);
  EXPECT_EQ(demo.Call("c/getPlayerDiamondInfo", {kSmall})["canSendDiamond"], "400");
  EXPECT_THAT(Column(demo.Call("c/getPlayerDiamondrecord", {kSmall})["records"], "count"),
              ElementsAre("600"));
}

}  // namespace
}  // namespace practice
