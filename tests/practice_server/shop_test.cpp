#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"

namespace practice {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ServerShop : public testing::Test {
 protected:
  ServerShop() { demo.user->diamonds = demo.user->gold = 0; }

  WebResponse Answer(const char* page, const char* order, const char* answer) {
    return world.web.Serve({page, {{"order", order}, {"answer", answer}}});
  }
  Json Transfer(const char* reference) {
    return demo.Call("g/QDCreateRechargeOrder", {"bank1", "d2", reference});
  }
  Json HasPending() { return demo.Call("g/QDGetRechargeChannels")["hasPending"]; }

  World world;
  LocalClient demo{world, "demo"};
};

TEST_F(ServerShop, GoldIsPaidInDiamondsAndTheBalancesComeBeforeTheReply) {
  Json package = demo.Call("g/QDGetShopInfo", {"1"})["list"][0];
  EXPECT_EQ(demo.Call("g/QDBuyGold", {package["id"]})["message"], "钻石不足");
  demo.user->diamonds = std::stoi(package.value("costGold", ""));
  demo.inbox.clear();
  demo.Call("g/QDBuyGold", {package["id"]});
  EXPECT_THAT(demo.Routes(), ElementsAre("<UpdateGoldDiamond>", "g/QDBuyGold"));
  EXPECT_EQ(demo.inbox[0].values["gold"], package["count"]);
  EXPECT_EQ(demo.inbox[0].values["diamond"], "0");
}

TEST_F(ServerShop, AnApprovedTransferIsCreditedOnceWithItsBonus) {
  EXPECT_EQ(Transfer(" ")["success"], "0");
  EXPECT_EQ(Transfer("<script>")["success"], "1");
  EXPECT_EQ(HasPending(), "1");
  EXPECT_EQ(Transfer("again")["success"], "0");
  EXPECT_THAT(world.web.Serve({"/orders"}).body, Not(HasSubstr("<script>")));
  EXPECT_EQ(Answer("/pay", "1", "approve").status, 404);

  Answer("/orders", "1", "approve");
  Answer("/orders", "1", "approve");
  EXPECT_EQ(demo.Last("<UpdateGoldDiamond>")["diamond"], "315");
  EXPECT_EQ(HasPending(), "0");
}

TEST_F(ServerShop, ARejectedTransferStaysRejected) {
  Transfer("T1");
  Answer("/orders", "1", "reject");
  Answer("/orders", "1", "approve");
  EXPECT_EQ(Answer("/orders", "2", "approve").status, 404);
  EXPECT_EQ(demo.user->diamonds, 0);
  EXPECT_EQ(HasPending(), "0");
}

TEST_F(ServerShop, AnOnlineOrderIsPaidOnItsPageAndBlocksNothingMeanwhile) {
  EXPECT_EQ(demo.Call("g/QDCreateRechargeOrder", {"gateway1", "d2", ""})["payUrl"],
            world.web.Url("/pay?order=1"));
  EXPECT_EQ(HasPending(), "0");
  EXPECT_EQ(demo.Call("g/QDBuyDiamond", {"crypto_offline", "d1"})["mode"], "offline");
  EXPECT_EQ(demo.Call("g/QDBuyDiamond", {"fiat_online", "d1"})["url"],
            world.web.Url("/pay?order=2"));
  EXPECT_THAT(Answer("/pay", "1", "approve").body, HasSubstr("已到账"));
  EXPECT_EQ(demo.user->diamonds, 300);
}

}  // namespace
}  // namespace practice
