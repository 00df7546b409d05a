#include "core/config/settings.h"
#include "core/shell/static_data.h"
#include "hall/games/upload_base.h"
#include "support/practice_test.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* kList = "/HallBottomPanel/ChatScroller";

template <class Base>
class WithGameList : public Base {
 protected:
  Ref<ChatScroller> List() const { return this->Locate(kList)->template Get<ChatScroller>(); }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const ListRow& row : List()->GetDatas()) ids.push_back(row.Text("ID"));
    return ids;
  }

  void PullForMore() {
    List()->MoveToEnd();
    this->RunFrame();
    this->Drag(kList, {0, 400});
    this->Wait(0.6);
  }
};

class GameListTest : public WithGameList<ClientTest> {
 protected:
  GameListTest() { EnterScene("Main"); }

  void ReceivePage(std::string_view games, std::string_view route = "a/QDGetGameInfo") {
    Receive(route, fmt::format(R"({{"success":"1","allPage":"1","gameInfo":[{}]}})", games));
    server.TakeSent();
  }
};

TEST_F(GameListTest, SkipsRepeatedNamelessAndBackingRooms) {
  ReceivePage(R"({"roomId":101},{"roomId":"101"},{"deskName":"无号"},7,
                 {"roomId":102,"name":"娱乐庄家"},{"roomId":103,"deskName":"新手练习桌-2"})");
  EXPECT_THAT(Ids(), ElementsAre("ENT0", "ENT1", "ENT2", "101"));
  EXPECT_TRUE(Sees("0/0(0)"));
  Tap("0/0(0)");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/VMDesktopPlayerEnterRequest ["101"])"));
}

TEST_F(GameListTest, OccupancyAfterALaterPageKeepsEveryRow) {
  ReceivePage(R"({"roomId":101})");
  PullForMore();
  EXPECT_THAT(server.TakeSent(), ElementsAre("a/QDGetGameInfo [2,10]"));
  ReceivePage(R"({"roomId":102})");
  Receive("a/QDGetEntertainmentTables", R"({"success":1,"tables":[
      {"tableIndex":0,"occupied":3,"name":"晨练桌","smallBlind":3,"bigBlind":6},
      {"tableIndex":1,"occupied":12,"max":6,"smallBlind":50},
      {"tableIndex":2,"occupied":-4,"max":0},{"tableIndex":3},{"tableIndex":"x"},5]})");
  Wait(0.1);
  EXPECT_THAT(Ids(), ElementsAre("ENT0", "ENT1", "ENT2", "101", "102"));
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"晨练桌", "3/6(0)", "3/9", "2/4(0)", "6/6", "0/1"}));
}

TEST_F(GameListTest, AFilterHoldsForLaterPagesUntilTheTabIsShownAgain) {
  ReceivePage(R"({"roomId":101})");
  Tap("/Top/Button");
  for (const char* choice : {"10/20", "8人", "/baoxian/1", "/qianzhu/0", "确定"}) Tap(choice);
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDScreenMatch ["10","2",1,0,2,1,20])"));
  ReceivePage(R"({"roomId":102})", "a/QDScreenMatch");
  Wait(0.5);
  EXPECT_THAT(Ids(), ElementsAre("ENT0", "ENT1", "ENT2", "102"));
  PullForMore();
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDScreenMatch ["10","2",1,0,2,2,20])"));

  Tap("快速牌局");
  Tap("/BottomToggleGroup/Games");
  EXPECT_THAT(server.TakeSent(), Contains("a/QDGetGameInfo [1,10]"));
  Tap("/Top/Button");
  Tap("重置");
  Tap("确定");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDScreenMatch ["0","4",2,2,2,1,20])"));
}

TEST_F(GameListTest, ARefusalEmptiesOnlyTheFirstPage) {
  constexpr const char* kNoMore = R"({"success":"0","message":"暂无更多数据"})";
  Receive("a/QDGetGameInfo", kNoMore);
  Wait(0.5);
  EXPECT_FALSE(Sees("暂无更多"));

  ReceivePage(R"({"roomId":101})");
  Receive("a/QDScreenMatch", R"({"success":"0","message":"服务繁忙"})");
  Until("服务繁忙");
  Tap("确定");
  Wait(0.5);
  EXPECT_EQ(Ids().size(), 3);

  ReceivePage(R"({"roomId":101})");
  PullForMore();
  Receive("a/QDGetGameInfo", kNoMore);
  Until("暂无更多牌局");
  EXPECT_EQ(Ids().size(), 4);
}

TEST_F(GameListTest, EntersAnEntertainmentRoomThroughItsBackingRoom) {
  server.TakeSent();
  Tap("进阶练习桌");
  for (const char* refusal : {R"({"success":"0"})", R"({"success":"0","message":""})",
                              R"({"success":"0","message":" \t "})"}) {
    Receive("a/QDEnterEntertainmentRoom", refusal);
    EXPECT_EQ(TextAt("/PopupCommon/Message"), "无法进入练习桌") << refusal;
    Tap("确定");
    Wait(0.5);
  }
  Receive("a/QDEnterEntertainmentRoom", R"({"success":"1","roomId":900002})");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDEnterEntertainmentRoom ["1"])",
                                             R"(g/VMDesktopPlayerEnterRequest ["900002"])"));
}

TEST_F(GameListTest, TheUploadBaseFollowsTheFirstAddressThatIsKnown) {
  const Settings before = Settings::Current();
  Settings::Current().web.fileBaseUrl = "";
  const std::pair<const char*, const char*> cases[] = {
      {" https://a.test/API/upload/image?k=/1", "https://a.test/F"},
      {"https://a.test/F//api/upload/image", "https://a.test/F"},
      {"https://a.test/F/Upload.php", "https://a.test/F"},
      {"https://a.test/pictures/put", "https://a.test/pictures"},
      {"/put", "http://127.0.0.1:8080/F"},
  };
  for (const auto& [address, base] : cases) {
    StaticData::imgUrl = address;
    EXPECT_EQ(GetUploadFileBaseUrl(), base) << address;
  }
  Settings::Current().server.fallbackIp = "10.0.0.1";
  EXPECT_EQ(GetUploadFileBaseUrl(), before.web.origin + "/F");
  Settings::Current().web.fileBaseUrl = "https://files.test//";
  EXPECT_EQ(GetUploadFileBaseUrl(), "https://files.test");
  Settings::Current() = before;
}

using PracticeGameListTest = WithGameList<PracticeTest>;

TEST_F(PracticeGameListTest, PagesToTheEndAndFilters) {
  SignIn();
  Shot("hall/game_list");
  EXPECT_THAT(web.urls, Contains(StaticData::SiteUrl() + "/F/ai_dealer_avatar.png"));
  EXPECT_EQ(Ids().size(), 13);
  for (int pulls = 0; pulls < 8 && !Sees("暂无更多牌局"); ++pulls) PullForMore();
  Tap("确定");
  Shot("hall/game_list_end");
  const size_t all = Ids().size();
  EXPECT_GT(all, 23);

  Tap("/Top/Button");
  Tap("5/10");
  Shot("hall/filter");
  Tap("确定");
  Wait(0.5);
  EXPECT_GT(Ids().size(), 3);
  EXPECT_LT(Ids().size(), 13);
}

}  // namespace
}  // namespace quorvel
