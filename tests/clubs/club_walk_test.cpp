/*
 * Walks through the club screens of a signed-in player by tapping, typing and scrolling, and
 * checks what the screen shows afterwards. SetUp leaves each test on the Clubs tab, and TearDown
 * fails a test that has gathered complaints. Go joins a tap to a fixed wait, and the other helpers
 * build on it, so the next step finds its target in place. The steps of a test lean on the ones
 * before: a club is founded, then edited, joined by a second player and dissolved.
 */
#include "practice_server/core/local_client.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The club screens against the practice server, by taps alone.
class ClubWalkTest : public PracticeTest {
 protected:
  void SetUp() override {
    SignIn();
    Go("/BottomToggleGroup/Clubs");
  }
  // A complaint gathered in any step fails the test here, even if all its screens looked right.
  void TearDown() override { EXPECT_THAT(TakeComplaints(), IsEmpty()); }

  // Taps, and lets slides end and replies arrive.
  void Go(std::string_view target) {
    Tap(target);
    Wait(0.7);
  }
  // For targets further down a long page, which have to be scrolled into view before a tap can hit
  // them.
  void Reach(std::string_view target) {
    ScrollTo(target);
    Go(target);
  }
  void Back() { Go("/TitleBar/Back"); }
  // Confirms a question, and then dismisses the server's answer.
  void Agree() {
    Go("确定");
    Go("确定");
  }

  void OpenOwnClub(std::string_view name = "江南牌友会") {
    Go("/MyClub");
    Go(name);
  }

  // The list recycles its rows, so the newest is found by its place on the screen.
  void AcceptNewestRequest() {
    // Several rows can hold an active button named Add, so the one with the largest y wins and is
    // tapped by position, not by name. If none is active, top keeps its initial value and that
    // point is tapped.
    Vec2 top;
    for (const Ref<Node>& node : Locate("/MyMsgTopPanel")->Subtree()) {
      const bool isButton = node->Name() == "Add" && node->IsActive();
      if (isButton && node->CanvasRect().Center().y > top.y) top = node->CanvasRect().Center();
    }
    TapAt(top);
    Wait(0.7);
    Go("确定");
  }

  void LeaveTable() {
    // Opening a table takes no fixed time, so this waits until the menu button exists before it
    // taps.
    Until([this] { return static_cast<bool>(Locate("/SystemBtn")); });
    Wait(1);
    Go("/SystemBtn");
    // A plain Tap will do, since the Until after it waits for the text of the screen behind the
    // table.
    Tap("退出牌局");
    Until("快速牌局");
    Wait(0.7);
  }
};

TEST_F(ClubWalkTest, FindsAndJoinsAClub) {
  Shot("clubs/list");
  Go("/JoinBtn");
  Shot("clubs/hot");
  Fill("/Search", "皇家");
  PressKey(Key::Enter);
  Wait(0.3);
  // Makes sure that the search found a club not yet joined; otherwise the taps below would prove
  // nothing.
  EXPECT_FALSE(Sees("已加入"));
  Go("加入");
  Go("确定");
  Wait(11);
  Back();
  ScrollTo("皇家同花顺");

  Go("/MyClub");
  Shot("clubs/owned");
}

TEST_F(ClubWalkTest, RunsAClubFromFoundingToDissolving) {
  Go("/CreateBtn");
  Shot("clubs/create");
  Go("/ClubHead");
  Go("/h9");
  Fill("/clubName", "周末牌局");
  Fill("/kefuTelegram", "@weekend");
  Reach("+添加");
  Fill("/Entry/Input", "新手");
  Shot("clubs/tag_entry");
  Go("保存");
  Go("打得开");
  Drag("/Sec_kefuLine/Title", {0, 600});
  Shot("clubs/create_end", 1.5);
  Go("创建");
  Go("确定");

  OpenOwnClub("周末牌局");
  Shot("clubs/no_rooms");
  Go("创建牌局");
  Fill("/Title/RoomName", "首场");
  Go("创建");
  // Founding a room seats the player at its table. Leaving must lead back to this club's page,
  // which the name in the panel shows; the second visit enters through the room's row and must end
  // in the same place.
  LeaveTable();
  EXPECT_EQ(TextAt("/Panel/clubName"), "周末牌局");
  Go("首场");
  LeaveTable();
  EXPECT_EQ(TextAt("/Panel/clubName"), "周末牌局");
  EXPECT_TRUE(Sees("首场"));
  Shot("clubs/back_from_table");

  Go("公告");
  Go("发布公告");
  Fill("/Heading/Input", "开张大吉");
  Fill("/Content/Input", "每周六晚八点开局，欢迎带上朋友一起来。盲注不大，重在切磋。");
  Shot("clubs/announce");
  Go("发布");
  Go("确定");
  EXPECT_TRUE(Sees("开张大吉"));

  Go("/ClubInfo");
  // The tag typed in at the founding comes last. 打得开, tapped once in that form, is not among the
  // three.
  EXPECT_THAT(VisibleTexts("/ClubTip"), ElementsAre("休闲局", "深筹码", "新手"));
  Go("/TitleBar/Settings");
  Go("编辑资料");
  Fill("/jianJie", "只在周末开局");
  Shot("clubs/edit");
  Reach("保存");
  Go("确定");
  Go("/ToggleGroup/Back");
  EXPECT_TRUE(Sees("只在周末开局") && Sees("Telegram: @weekend"));

  Reach("/ClubWelcome");
  Fill("/Welcome/Input", "欢迎加入，周六见！");
  Shot("clubs/welcome");
  Go("保存");
  Go("确定");
  Reach("/ClubUpdate");
  Go("/Level2/updateBtn");
  Shot("clubs/dialog");
  Go("确定");
  Until("升级成功");
  Go("确定");
  Shot("clubs/upgrade");
  Back();

  ScrollTo("/Head/ClubId");
  // std::size counts the literal's closing zero, so 4 - 1 = 3 characters are cut: "ID:123" gives
  // "123".
  const std::string clubId = TextAt("/Head/ClubId").substr(std::size("ID:") - 1);
  // A second player asks to join through a client of its own in the same world. Without this
  // request there would be nothing to accept, and no member to appoint and reward below.
  practice::LocalClient(World(), "demo2").Call("c/joinClub", {clubId});
  Back();
  Go("/BottomToggleGroup/Messages");
  Go("/MyMsg");
  AcceptNewestRequest();
  Back();
  Go("/BottomToggleGroup/Clubs");
  OpenOwnClub("周末牌局");
  Go("/ClubInfo");
  Reach("/Managers");
  Go("添加管理员");
  Go("北城以北");
  Agree();
  Back();
  EXPECT_TRUE(Sees("北城以北"));
  Back();
  Reach("/MemberGifts");
  Fill("/Nickname", "北城以北");
  Fill("/Send/Count", "5");
  Go("确认赠送");
  Agree();
  // The club is new and has given nothing before, so the total equals the 5 just sent.
  EXPECT_EQ(TextAt("/Quota/Sent"), "5");
  Back();

  Reach("解散俱乐部");
  Agree();
  // The other club must still be listed, which shows that just the one was dissolved.
  EXPECT_TRUE(Sees("江南牌友会"));
  EXPECT_FALSE(Sees("周末牌局"));
}

TEST_F(ClubWalkTest, ReadsAClubsTabs) {
  OpenOwnClub();
  EXPECT_TRUE(Sees("江南常规桌"));
  Shot("clubs/rooms");
  Go("公告");
  EXPECT_TRUE(Sees("本周六友谊赛"));
  Shot("clubs/announcements");
  Go("本周六友谊赛");
  EXPECT_TRUE(Sees("前三名可获得钻石奖励"));
  Back();
  Go("战绩");
  Shot("clubs/records");
  Go("奥马哈练习局");
  EXPECT_TRUE(Locate("/ScoreDetailTopPanel"));
}

TEST_F(ClubWalkTest, ShowsTheDetailToAManagerAndAMember) {
  Go("星光牌社");
  Go("/ClubInfo");
  Shot("clubs/detail_manager");
  ScrollTo("退出俱乐部");
  Shot("clubs/detail_manager_end");
  Back();
  Go("/Back/Share");

  Go("夜猫子联盟");
  Go("/ClubInfo");
  Shot("clubs/detail_member");
  Go("/Members");
  Shot("clubs/members_plain");
  Back();
  Reach("退出俱乐部");
  Agree();
  EXPECT_TRUE(Sees("星光牌社"));
  EXPECT_FALSE(Sees("夜猫子联盟"));
}

TEST_F(ClubWalkTest, TheOwnerSharesTheClubAndReadsItsWallet) {
  OpenOwnClub();
  Go("/ClubInfo");
  Shot("clubs/detail_owner");
  Go("俱乐部二维码");
  Shot("clubs/qr_code");
  Go("分享");
  Shot("clubs/share");
  EXPECT_FALSE(Sees("Facebook"));
  Go("LINE");
  // ElementsAre with one matcher also demands that exactly one link was opened.
  EXPECT_THAT(Links(), ElementsAre(HasSubstr("invite")));
  Back();

  Reach("俱乐部钱包");
  Shot("clubs/wallet");
  Go("查看明细");
  Shot("clubs/revenue");
  Go("关闭");
  Go("关闭");

  Reach("/CoinGift/Row/Help");
  ScrollTo("解散俱乐部");
  Shot("clubs/detail_owner_end");
  Go("清除公告");
  Go("确定");
  Wait(1);
  Go("确定");
  Go("/TitleBar/Settings");
  Shot("clubs/settings");
  Go("取消");
  Back();
  Go("公告");
  // Read after leaving the detail page, so the tab itself must show that the announcements are
  // gone.
  EXPECT_TRUE(Sees("暂无公告"));
}

TEST_F(ClubWalkTest, TheOwnerManagesMembers) {
  OpenOwnClub();
  Go("/ClubInfo");
  Go("/Members");
  Shot("clubs/members");
  Go("/Filter");
  Shot("clubs/member_filter");
  Go("确定");
  Fill("/Search", "100110");
  PressKey(Key::Enter);
  Wait(0.3);
  Go("/MemberItem");
  Shot("clubs/member_statistics", 3);
  Go("踢出俱乐部");
  Go("确定");
  Wait(1);
  Go("确定");
  EXPECT_TRUE(Sees("27人"));

  Reach("/Managers");
  Shot("clubs/managers");
  Go("添加管理员");
  Fill("/Search", "100111");
  PressKey(Key::Enter);
  Wait(0.3);
  // The name is taken from the search result while that row is on the screen; the manager list and
  // the gift below need it.
  const std::string name = TextAt("/memberName");
  Go("/MemberItem2");
  Shot("clubs/appoint_manager");
  Agree();
  Back();
  // Tapping a manager in the list asks whether to dismiss him. He stays a member, so the gift
  // below can still reach him.
  Go(name);
  Agree();
  EXPECT_FALSE(Sees(name));
  Back();

  Reach("/MemberGifts");
  Fill("/Nickname", name);
  Fill("/Send/Count", "20");
  Shot("clubs/gift");
  Go("确认赠送");
  Agree();
  Go("赠送记录");
  EXPECT_TRUE(Sees("赠送给 " + name + " 20个钻石"));
  Shot("clubs/gift_records");
}

}  // namespace
}  // namespace quorvel
