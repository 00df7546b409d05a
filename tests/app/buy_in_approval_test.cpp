#include "engine/scene/stage.h"
#include "practice_server/core/local_client.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BuyInApprovalTest = PracticeTest;

// The server tells the owner, the shell asks, and the answer seats the other player.
TEST_F(BuyInApprovalTest, TheOwnerOfAClubTableApprovesABuyIn) {
  SignIn();
  for (const char* target : {"/BottomToggleGroup/Clubs", "/MyClub", "江南牌友会", "创建牌局"}) {
    Tap(target);
    Wait(0.7);
  }
  Fill("/Title/RoomName", "审批局");
  ScrollTo("授权带入");
  Tap("授权带入");
  Tap("创建");
  Until([] { return Stage::Get().SceneName() == "Game"; });
  Wait(3);
  const std::vector<std::string> entered = server.SentTo("g/VMDesktopPlayerEnterRequest");
  ASSERT_THAT(entered, ElementsAre(R"(["800001"])"));

  practice::LocalClient player(World(), "demo2");
  player.Call("g/VMDesktopPlayerEnterRequest", {"800001"});
  player.Call("g/vmSendtoal");
  player.Call("g/VMDesktopPlayerSitdownRequest", {1, 1000});
  Until("玩家:北城以北请求授权带入牌局审批局金币1000");
  Shot("table/buy_in_approval");
  server.TakeSent();
  Tap("确定");
  Wait(1.5);
  EXPECT_THAT(server.SentTo("g/QDIsAgreeJoinPai"), ElementsAre(testing::EndsWith(R"(,"1"])")));
  EXPECT_EQ(player.Last("<isRootAgree>")["agree"], "1");
  EXPECT_TRUE(Sees("北城以北") && Sees("1000"));
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
