#include "clubs/club_screen_fixture.h"
#include "engine/ui/button.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClubEditorsTest : public ClubScreenFixture {
 protected:
  void OpenFromDetail(std::string_view row) {
    OpenClub();
    Receive("c/getClubInfo", R"({"isMine": "1"})");
    Wait(0.4);
    Reach(row);
  }
  // One character for each tier: its level while it is on sale.
  std::string OnSale() {
    std::string levels;
    for (const char level : {'2', '3', '4', '5'}) {
      const Ref<Node> button = Locate(fmt::format("/Level{}/updateBtn", level));
      if (button->Get<Button>()->IsInteractable()) levels += level;
    }
    return levels;
  }
};

TEST_F(ClubEditorsTest, AnAnnouncementIsCutSentAndForgotten) {
  OpenClub();
  Press("公告");
  Press("发布公告");
  server.TakeSent();
  Fill("/Heading/Input", std::string(25, 'a'));
  Fill("/Content/Input", " b");
  EXPECT_TRUE(Sees("24 / 24") && Sees("2 / 100"));
  Press("/saveBtn");
  Receive("c/setGongGao", R"({"success": "0", "message": "不行"})");
  Answer("不行");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(fmt::format(R"(c/setGongGao ["7","{}"," b"])", std::string(24, 'a')),
                          R"(c/getGongGao ["7"])"));
  Press("发布公告");
  EXPECT_TRUE(Sees("0 / 24") && Sees("0 / 100"));
}

TEST_F(ClubEditorsTest, ALongWelcomeIsRefusedAndNotCut) {
  OpenFromDetail("/ClubWelcome");
  EXPECT_THAT(server.SentTo("c/getWelcome"), ElementsAre(R"(["7"])"));
  server.TakeSent();
  Receive("c/getWelcome", R"({"welcome": "欢迎"})");
  EXPECT_TRUE(Sees("2 / 50"));
  Fill("/Welcome/Input", std::string(51, 'a'));
  Press("/saveBtn");
  Answer("超出字数限制");
  EXPECT_TRUE(Sees("51 / 50"));
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Fill("/Welcome/Input", "你好");
  Press("/Switch");
  Press("/saveBtn");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/setWelcomeWord ["7","你好","0"])"));
  EXPECT_FALSE(Locate("/WelcomeMemberTopPanel"));
  Reach("/ClubWelcome");
  EXPECT_TRUE(Sees("0 / 50"));
}

TEST_F(ClubEditorsTest, AnUpgradeTakesEveryTierUpToItOffSale) {
  OpenFromDetail("/ClubUpdate");
  Receive("c/getUpdateCost", R"({"level": "?", "config": [
      {}, {}, {"cost": 900, "maxPerson": 300, "manager": 6}, {"maxPerson": 1}, {"cost": 5}]})");
  EXPECT_EQ(OnSale(), "2345");
  server.TakeSent();
  Tap("/Level5/updateBtn");
  Answer("确定升级至顶级俱乐部？升级将消耗钻石且不可撤销。", "取消");
  Tap("/Level4/updateBtn");
  Answer("确定升级至300人？将消耗 900 钻石，升级后不可撤销。");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/updateClub ["7","4"])"));

  Receive("c/updateClub", R"({"success": "0", "message": "钻石不足"})");
  Answer("钻石不足");
  EXPECT_EQ(OnSale(), "2345");
  Receive("c/updateClub", R"({"success": "1", "message": "升级成功"})");
  Answer("升级成功");
  EXPECT_EQ(OnSale(), "5");
  Press("/TitleBar/Back");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getClubInfo ["7"])"));
}

}  // namespace
}  // namespace quorvel
