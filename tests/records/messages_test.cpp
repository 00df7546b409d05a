#include "core/shell/scenes/waitting.h"
#include "engine/ui/scroll_view.h"
#include "practice_server/core/world.h"
#include "records/records_test.h"
#include "table/game_ui_manager.h"
#include "table/shell/controlbtns.h"

namespace quorvel {
namespace {

constexpr const char* kMessagesTab = "/BottomToggleGroup/Messages";

TEST_F(RecordsTest, TheMessagesTabLeadsToEachSourcesNotices) {
  Receive("<QDGetRealTimeMessage>", R"({"count":12})");
  Go(kMessagesTab);
  Succeed("g/QDGetNotice", R"("notices":[{"type":"1.0","id":5,"name":"系统"},3,
                                         {"type":"2.0","id":77,"name":"星光"}])");
  Receive("<QDGetRealTimeMessage>", R"({"count":13})");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"我的消息(12)", "牌局消息(0)", "星光俱乐部"}));
  EXPECT_FALSE(Sees("系统俱乐部"));

  server.TakeSent();
  Go("星光俱乐部");
  Succeed("g/QDGetNoticelist", R"("msglist":[{"type":2,"id":9,"title":"周赛"}])");
  Go("周赛");
  Succeed("g/QDGetNoticeContent", R"("title":"周赛","content":"周六晚八点")");
  Back();
  Go("周赛");
  EXPECT_TRUE(Sees("周六晚八点"));
  Back();
  Back();
  Go("系统消息");
  EXPECT_FALSE(Sees("周赛"));
  Succeed("g/QDGetNoticelist", R"("msglist":[{"type":1,"id":9,"title":"维护"}])");
  Go("维护");
  EXPECT_FALSE(Sees("周六晚八点"));
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(g/QDGetNoticelist ["2","77"])", R"(g/QDGetNoticeContent ["2","9"])",
                          R"(g/QDGetNoticeContent ["2","9"])", R"(g/QDGetNoticelist ["1",""])",
                          R"(g/QDGetNoticeContent ["1","9"])"));
  Back();
  Succeed("g/QDGetNoticelist", R"("msglist":[])");
  EXPECT_TRUE(Sees("暂无通知"));
  Shot("records/notices_empty");
}

TEST_F(RecordsTest, AnAnsweredRequestReloadsItsTab) {
  Go(kMessagesTab);
  server.TakeSent();
  Go("/MyMsg");
  Succeed("c/QDGetClubMessage", R"("msgList":[{"content":"申请加入","clubId":12,"userId":345}])");
  Succeed("c/QDGetClubMessage", R"("msglist":[])");
  Tap("同意");
  Succeed("c/IsAgree", R"("message":"已同意")");
  Go("确定");
  Tap("好友请求");
  Succeed("g/QDGetMessage", R"("type":2,"msglist":[{"id":8,"title":"甲"}])");
  Tap("拒绝");
  Succeed("g/QDIsAgree", R"("message":"已拒绝")");
  Go("确定");
  Back();
  Go("/MyMsg");
  EXPECT_THAT(
      server.TakeSent(),
      ElementsAre("c/QDGetClubMessage [1,10]", "c/IsAgree [345,12,1]", "c/QDGetClubMessage [1,10]",
                  R"(g/QDGetMessage ["2",1,10])", R"(g/QDIsAgree ["8","0"])",
                  R"(g/QDGetMessage ["2",1,10])", "c/QDGetClubMessage [1,10]"));
}

TEST_F(RecordsTest, AfterAnAnswerAtTheTableAPullReloadsTheBuyIns) {
  constexpr const char* kPage = R"("type":1,"allPage":2,"msglist":[
      {"id":4,"title":"周五夜局","name":"老船长","url":"sys_head_24","chouma":1000}])";
  EnterScene("Game");
  Waitting::SafeHide();
  GameUIManager::GetSingleton()->node->GetInChildren<Controlbtns>()->SetClubRoom(true);
  Go("/msgBtn");
  Succeed("g/QDGetPaiMessage", kPage);
  PullForMore();
  Succeed("g/QDGetPaiMessage", kPage);
  server.TakeSent();
  Tap("同意");
  Succeed("g/QDIsAgreeJoinPai", R"("message":"好")");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDIsAgreeJoinPai ["4","1"])"));
  PullForMore();
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDGetPaiMessage ["1",1,10])"));
  Succeed("g/QDGetPaiMessage", kPage);
  EXPECT_EQ(List()->DataLength(), 1);
  Shot("records/buy_ins_at_table");
  Go("/PaiMsgTopPanel/TitleBar/Back");
  EXPECT_FALSE(Sees("待我审批"));
}

TEST_F(PracticeRecordsTest, NoticesAreReadAndRequestsAnswered) {
  SignIn();
  Go(kMessagesTab);
  Shot("records/messages_tab");
  Go("系统消息");
  Shot("records/notices");
  TapAt(Locate("/NoticeListContentTopPanel")->CanvasRect().max - Vec2{300, 190});
  Shot("records/notice", 1);
  Back();
  Back();

  Go("/MyMsg");
  Shot("records/club_requests");
  Go("好友请求");
  Shot("records/friend_requests");
  PullForMore();
  EXPECT_GT(List()->DataLength(), 10);
  Go("其他消息");
  Shot("records/other_messages");
  PullForMore();
  EXPECT_EQ(List()->DataLength(), 10);
  Back();

  Go("牌局消息(12)");
  Shot("records/buy_ins_waiting");
  PullForMore();
  List()->View()->ScrollTo(0);
  Wait(0.1);
  TapAt(List()->node->CanvasRect().max - Vec2{110, 120});
  Wait(0.5);
  PullForMore();
  EXPECT_EQ(List()->DataLength(), 11);
  Go("我的申请");
  Shot("records/buy_ins_own");
}

TEST_F(PracticeRecordsTest, ANewAccountSeesEmptyNotes) {
  World().users.Add({.account = "newcomer", .password = "123456", .name = "新人"});
  SignIn("newcomer");
  const auto expectEmpty = [this](std::string_view name) {
    EXPECT_NE(TextAt("/List/Empty"), "") << name;
    Shot(fmt::format("records/{}_empty", name));
    Back();
  };
  Open("我的战绩");
  expectEmpty("games");
  Open("我的牌谱");
  expectEmpty("hands");
  Open("我的好友");
  expectEmpty("friends");
  Open("我的数据");
  Shot("records/statistics_empty");
  Go("对手");
  expectEmpty("opponents");
  Go(kMessagesTab);
  Go("/MyMsg");
  expectEmpty("my_messages");
  Go("/PaiMsg");
  expectEmpty("buy_ins");
}

}  // namespace
}  // namespace quorvel
