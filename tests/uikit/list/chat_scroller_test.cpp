#include "uikit/list/chat_scroller.h"

#include "core/net/create_socket.h"
#include "core/net/loopback_server.h"
#include "core/net/net_mngr.h"
#include "core/net/wire_samples.h"
#include "core/shell/scenes/waitting.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "support/client_test.h"
#include "uikit/list/item_chat_scroller.h"
#include "uikit/list/pager.h"

namespace quorvel {
namespace {

using enum ListRowType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

ListRow Friend(const std::string& name, const std::string& url = "sys_head_01") {
  return {FriendRow, {{"Name", name}, {"URL", url}, {"ID", name}}};
}

ListRows Friends(int count) {
  ListRows rows;
  for (int i = 0; i < count; ++i) rows.push_back(Friend("友" + std::to_string(i)));
  return rows;
}

ListRow Game(const std::string& id) {
  return {TableRow,
          {{"ID", id},
           {"URL", "sys_head_03"},
           {"DeskName", "周五夜局"},
           {"Name", "林间"},
           {"clubName", "青石"},
           {"Chouma", "1|2|0"},
           {"Persion", "3|9"},
           {"Time", "1.5h"},
           {"isStarting", "2"},
           {"insurance", "1"},
           {"gameType", "1"}}};
}

class ListTest : public ClientTest {
 protected:
  ListTest() {
    Start();
    Stage::Get().SceneLayer()->DestroyChildren();
    Waitting::SafeHide();
    server.TakeSent();
    list = Show("<Plane><ChatScroller/></Plane>")->GetInChildren<ChatScroller>();
  }

  std::vector<Sprite> Heads() const {
    std::vector<Sprite> heads;
    for (const Ref<Node>& view : list->View()->Content()->Children()) {
      heads.push_back(view->Child<SpriteGraphic>("FriendTopPanelItem/Icon")->GetSprite());
    }
    return heads;
  }

  Ref<ChatScroller> list;
};

TEST_F(ListTest, OnlyTheRowsAroundTheViewportHaveViews) {
  list->ShowPage(1, Friends(1000));
  const size_t views = list->node->GetAllInChildren<ItemChatScroller>().size();
  EXPECT_LE(views, 12u);
  list->View()->ScrollTo(128 * 500);
  RunFrame();
  EXPECT_EQ(VisibleTexts().front(), "友500");
  EXPECT_LE(list->node->GetAllInChildren<ItemChatScroller>().size(), views + 1);

  list->ShowPage(2, {Friend("末")});
  EXPECT_EQ(VisibleTexts().front(), "友500");
  list->ShowPage(1, Friends(2));
  EXPECT_THAT(VisibleTexts(), ElementsAre("友0", "友1"));
}

TEST_F(ListTest, EditsOfASharedListShowOnTheNextFrame) {
  const auto rows = std::make_shared<ListRows>(Friends(3));
  list->SetDatas(rows);
  rows->front().values["Name"] = "改";
  rows->pop_back();
  RunFrame();
  EXPECT_THAT(VisibleTexts(), ElementsAre("改", "友1"));
}

TEST_F(ListTest, EveryKindOfRowShowsItsKeys) {
  list->ShowPage(1, {Game("7"),
                     Game("ENT1"),
                     {HandRecordRow,
                      {{"Pai", "114|213"},
                       {"Title", "深筹码"},
                       {"Chouma", "5/10"},
                       {"Win", "860"},
                       {"Score", "430"}}},
                     {OpponentRow,
                      {{"URL", "sys_head_05"},
                       {"Name", "老周"},
                       {"ShouShu", "128"},
                       {"Win", "61"},
                       {"Fail", "67"},
                       {"Score", "-1240"}}},
                     Friend("阿澄", "club_icon_02"),
                     {GameRecordRow,
                      {{"DeskName", "青石常规桌"},
                       {"Chouma", "2/4"},
                       {"Time", "2h"},
                       {"InfoData", "10月20日"},
                       {"InfoTime", "21:30"},
                       {"InfoName", "1"},
                       {"insurance", "1"},
                       {"gameType", "2"},
                       {"Score", "0"}}},
                     {GameHandRow,
                      {{"Pai", "114|213|310|402"},
                       {"Title", "第12手"},
                       {"Chouma", "10/20"},
                       {"Time", "21:42"},
                       {"Score", "1e"}}}});
  Shot("uikit/rows_games");
  EXPECT_THAT(VisibleTexts(),
              IsSupersetOf({"1/2(0)", "3/9", "房主: 林间 | 俱乐部: 青石", "进行中",
                            "AI学院 · 人机练习", "860", "-1240", "10月20日", "1e"}));

  list->ShowPage(
      1, {{RequestMessageRow,
           {{"Title", "Mia 申请加入俱乐部"},
            {"Msg", "我是老周的朋友"},
            {"Time", "10-20 21:30"},
            {"userIcon", "sys_head_09"}}},
          {PlainMessageRow, {{"Title", "北辰 同意了你的好友申请"}, {"Time", "10-19 08:05"}}},
          {JoinRequestRow,
           {{"URL", "sys_head_11"},
            {"Title", "周五夜局"},
            {"Name", "小荷"},
            {"Chouma", "400"},
            {"Time", "隐藏"}}},
          {JoinRequestHistoryRow,
           {{"URL", "sys_head_12"},
            {"Title", "深筹码"},
            {"Name", "北辰"},
            {"Chouma", "800"},
            {"Time", "10-18 22:10"},
            {"State", "已同意"}}}});
  Shot("uikit/rows_messages");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"我是老周的朋友", "10-19 08:05", "小荷", "已同意"}));
  EXPECT_THAT(VisibleTexts(), Contains("同意").Times(2));
  EXPECT_FALSE(Sees("隐藏"));
}

TEST_F(ListTest, LongTitlesAreCutInsideTheirRows) {
  std::string longText;
  for (int i = 0; i < 6; ++i) longText += "一个很长的牌局名字";
  const struct {
    ListRow row;
    const char* title;
  } cases[] = {
      {{TableRow, {{"DeskName", longText}}}, "GameItem/Panel/DeskName"},
      {{HandRecordRow, {{"Title", longText}}}, "MyPaiPuTopPanelItem/Text"},
      {{GameHandRow, {{"Title", longText}}}, "BenJuPaiItem/Title"},
      {{RequestMessageRow, {{"Title", longText}}}, "MyMsgItem/Title"},
      {{JoinRequestRow, {{"Title", longText}}}, "PaiMsgItem/Title"},
  };
  for (const auto& [row, path] : cases) {
    list->ShowPage(1, {row});
    const Ref<Label> title = list->View()->Content()->ChildAt(0)->Child<Label>(path);
    const TextBlock& block = title->Block(title->node->Size());
    EXPECT_TRUE(block.Lines().back().ends_with("…")) << path;
    EXPECT_LE(block.Bounds().max.x, title->node->Width()) << path;
  }
}

TEST_F(ListTest, ARecycledViewKeepsNothingOfItsLastRow) {
  list->ShowPage(1, {Game("7"), {GameHandRow, {{"Pai", "114|213"}}}});
  list->GetDatas() = {{TableRow, {{"ID", "8"}, {"Chouma", "5|x"}, {"isStarting", "9"}}},
                      {GameHandRow, {{"Pai", "114|213|310"}}}};
  RunFrame();
  EXPECT_THAT(VisibleTexts(), ElementsAre("房主:  | ID: 8", "5/0(0)", "0/0"));
  EXPECT_FALSE(Locate("/Pai/1") || Locate("/baoxian") || Locate("/julebu"));
}

TEST_F(ListTest, RowButtonsSendTheirRequests) {
  const struct {
    ListRow row;
    const char* target;
    std::vector<std::string> sent;
  } cases[] = {
      {Game("7"), "周五夜局", {R"(g/VMDesktopPlayerEnterRequest ["7"])"}},
      {Game("ENT2"), "周五夜局", {R"(a/QDEnterEntertainmentRoom ["2"])"}},
      {{RequestMessageRow, {{"ID", "5"}, {"Type1", "2"}}}, "拒绝", {R"(g/QDIsAgree ["5","0"])"}},
      {{RequestMessageRow, {{"ID", "5"}, {"ClubID", "9"}}}, "同意", {"c/IsAgree [5,9,1]"}},
      {{RequestMessageRow, {{"ID", "x"}, {"ClubID", "9"}}}, "同意", {}},
      {{JoinRequestRow, {{"ID", "3"}}}, "同意", {R"(g/QDIsAgreeJoinPai ["3","1"])"}},
      {{GameHandRow, {{"ID", "4"}, {"Title", "第1手"}}}, "第1手", {R"(g/gameReview ["4"])"}},
  };
  for (const auto& [row, target, sent] : cases) {
    list->ShowPage(1, {row});
    Tap(target);
    EXPECT_EQ(server.TakeSent(), sent);
    Waitting::SafeHide();
  }

  server.isUp = false;
  list->ShowPage(1, {Game("ENT0")});
  Tap("周五夜局");
  Until("网络未连接，无法进入练习桌");
}

// A real connection to a server that keeps probing but has stopped reading.
class StalledServerTest : public ClientTest {
 protected:
  StalledServerTest() {
    peer.ShrinkReceiveBuffer();
    NetMngr::makeConnection = [this](MessageControl& queue) {
      return std::make_unique<CreateSocket>(SocketOptions{"127.0.0.1", peer.port, kIv}, queue);
    };
    Start();
    peer.Accept();
    peer.Send(KeyFrame());
    Until([] { return Constants::socketConnected; });
  }

  // Fills what the server leaves unread, until a request finds no room.
  void Stall() {
    const std::string filler(4096, 'x');
    const std::string probe = FrameBytes(FrameType::Heartbeat, "-");
    for (int request = 0; request < 4000; ++request) {
      peer.TrySend(probe);
      try {
        if (!NetMngr::Send("a/filler", {filler})) return;
      } catch (const MissingObject&) {
        RunFrame();  // the key is on its way
      }
    }
    FAIL() << "the server read it all";
  }

  LoopbackServer peer;
};

TEST_F(StalledServerTest, ATapGetsItsTipAtOnce) {
  Stage::Get().SceneLayer()->DestroyChildren();
  Waitting::SafeHide();
  const Ref<ChatScroller> list =
      Show("<Plane><ChatScroller/></Plane>")->GetInChildren<ChatScroller>();
  list->ShowPage(1, {Game("ENT0")});
  for (int tap = 0; tap < 3; ++tap) {
    Stall();
    const auto start = std::chrono::steady_clock::now();
    Tap("周五夜局");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    Until("网络未连接，无法进入练习桌");
    Tap("确定");
  }
}

TEST_F(ListTest, HeadsAreFetchedOnceAndABadOneKeepsThePlaceholder) {
  ListRows rows;
  for (const char* name : {"good", "good", "404", "garbage", "huge", "silent"}) {
    rows.push_back(Friend(name, std::string("https://x.example/") + name));
  }
  list->ShowPage(1, rows);
  list->SetActive(false);
  web.AnswerPicture("good");
  web.Answer("404", "", 404);
  web.Answer("garbage", "\x89PNG\r\n\x1a\nnonsense");
  web.AnswerPicture("huge", Bitmap(5000, 1));
  Wait(0.1);
  list->SetActive(true);
  Wait(0.1);
  EXPECT_EQ(web.urls.size(), 5u);
  EXPECT_EQ(Heads()[0].Size(), (Vec2{100, 100}));
  EXPECT_THAT(Heads(), Contains(LoadSprite("common/avatar")).Times(4));

  list->ShowPage(1, {rows[0]});
  Wait(601);
  EXPECT_THAT(web.Waiting(), IsEmpty());
  list->ShowPage(1, {rows[0], rows[2]});
  EXPECT_THAT(web.Waiting(), ElementsAre("https://x.example/404"));
}

TEST_F(ListTest, AHeadCanBeClearedOnlyOnceNoRowHoldsIt) {
  const ListRows rows = {Friend("甲", "https://x.example/a"), Friend("乙", "https://x.example/b")};
  list->ShowPage(1, rows);
  list->RemoveDataAt(0);
  list->ClearHeadTexture(std::vector{rows[1].Text("URL"), rows[0].Text("URL")});
  Wait(0.1);
  EXPECT_THAT(web.Waiting(), ElementsAre("https://x.example/b"));
}

TEST_F(ListTest, ARunningLogDropsItsOldestRow) {
  list = Show("<SendMessage><ChatScroller/></SendMessage>")->GetInChildren<ChatScroller>();
  RunFrame();
  EXPECT_EQ(list->DataLength(), 14);
  list->ShowPage(1, Friends(129));
  list->AddDataAt(129, Friend("末"));
  EXPECT_EQ(list->GetDatas().front().Text("Name"), "友1");
  list->MoveToEnd();
  Until("末");
}

TEST_F(ListTest, ThePagerAsksForOnePageAtATimeAndStepsBackAfterAFailure) {
  std::vector<int> asked;
  Pager pager;
  pager.Bind(list, list->View(), [&](int page) { return asked.push_back(page), true; });
  const auto pull = [&] { Drag("/ChatScroller", {0, 300}); };

  pager.Restart();
  pull();
  pager.Answered(3);
  pull();
  pager.Failed();
  EXPECT_EQ(pager.Page(), 1);
  pull();
  Wait(20);
  pull();
  pager.Answered(2);
  pull();
  EXPECT_THAT(asked, ElementsAre(1, 2, 2, 2));
}

}  // namespace
}  // namespace quorvel
