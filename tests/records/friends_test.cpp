#include "records/records_test.h"

namespace quorvel {
namespace {

constexpr const char* kTwoFriends =
    R"("friends":[{"playerID":1,"playerName":"甲"},{"playerID":2,"playerName":"乙"}])";

TEST_F(RecordsTest, AProfileNeverShowsAnotherFriendThanItRemoves) {
  Open("我的好友");
  Succeed("g/QDGetFriendList", kTwoFriends);
  Go("甲");
  Succeed("g/QDGetFriendDetail", R"("id":1,"playerName":"甲")");
  Back();
  Go("乙");
  EXPECT_FALSE(Sees("甲"));

  server.TakeSent();
  Go("删除好友");
  Go("取消");
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  Go("删除好友");
  Go("确定");
  // The reply comes when the user has already left the profile, and must not close the list.
  Back();
  Succeed("g/QDDeleteFriend", R"("message":"已删除")");
  Go("确定");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(g/QDDeleteFriend ["2"])", "g/QDGetFriendList [1,10]"));
  EXPECT_TRUE(Locate("/FriendTopPanel"));
}

TEST_F(RecordsTest, ASearchTakesTheFriendListsPlaceUntilItIsCleared) {
  Open("我的好友");
  Succeed("g/QDGetFriendList", kTwoFriends);
  server.TakeSent();
  Search("丙");
  EXPECT_FALSE(Locate("/Search/Icon"));
  Receive("g/QDSearchPlayer", R"({"success":"0","message":"出错了"})");
  Succeed("g/QDSearchPlayer", R"("type":1,"friends":[])");
  Shot("records/friend_search_empty");
  EXPECT_TRUE(Sees("没有找到该好友"));
  EXPECT_FALSE(Sees("甲") || Sees("出错了"));
  Succeed("g/QDSearchPlayer", R"("type":1,"friends":[{"playerID":3,"playerName":"小丙"}])");
  EXPECT_TRUE(Sees("小丙"));
  Search("");
  EXPECT_TRUE(Sees("甲"));
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDSearchPlayer ["1","丙"])"));
}

TEST_F(PracticeRecordsTest, OneAccountsFriendRequestIsAcceptedByAnother) {
  SignIn("demo2");
  Open("我的好友");
  Go("/addBtn");
  Shot("records/add_friend_start");
  Search("没有这个人");
  Shot("records/add_friend_empty");
  Search("100106");
  Go("添加");
  EXPECT_TRUE(Sees("该玩家已经是好友,请勿重复添加!"));
  Go("确定");
  Search("100001");
  Shot("records/add_friend");
  Go("添加");
  Fill("/sendInfo", "我是老同学");
  EXPECT_TRUE(Sees("5/20"));
  Shot("records/friend_request_form");
  Go("发送");
  Go("确定");
  EXPECT_TRUE(Sees("添加好友"));

  Quit();
  SignIn("demo");
  Go("/BottomToggleGroup/Messages");
  Go("/MyMsg");
  Go("好友请求");
  EXPECT_EQ(List()->GetDatas().front().Text("Msg"), "我是老同学");
  TapAt(List()->node->CanvasRect().max - Vec2{110, 160});
  Wait(0.6);
  Go("确定");
  EXPECT_FALSE(Sees("我是老同学"));
  Back();

  Open("我的好友");
  Shot("records/friends");
  TapFirstRow();
  EXPECT_TRUE(Sees("ID:100002"));
  Back();
  Search("100101");
  Go("/FriendTopPanelItem");
  Shot("records/friend", 2);
  Go("删除好友");
  Go("确定");
  Go("确定");
  Search("100101");
  EXPECT_TRUE(Sees("没有找到该好友"));
}

}  // namespace
}  // namespace quorvel
