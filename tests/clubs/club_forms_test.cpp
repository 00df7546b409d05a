#include "clubs/club_screen_fixture.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ClubFormsTest : public ClubScreenFixture {
 protected:
  void OpenCreateForm() {
    OpenTab();
    server.TakeSent();
    Press("/CreateBtn");
  }
  void OpenEditForm(std::string_view detail) {
    OpenClub();
    Receive("c/getClubInfo", detail);
    Press("/TitleBar/Settings");
    server.TakeSent();
    Press("编辑资料");
  }
  void EnterTag(std::string_view text) {
    Reach("+添加");
    Fill("/Entry/Input", text);
    Press("/AddClubTipTopPanel/saveBtn");
  }
};

TEST_F(ClubFormsTest, CreateSendsWhatWasTypedAndKeptAcrossTheTagEntry) {
  OpenCreateForm();
  EXPECT_THAT(server.TakeSent(), ElementsAre("c/getDiamondCost []", R"(c/setClubTag [null,"0"])"));
  Receive("c/getDiamondCost", R"({"DiamondCost": 88})");
  Receive("c/setClubTag", R"({"tagType": "0"})");
  Fill("/clubName", " 点击头像上传一二三四五六七");
  Fill("/kefuLine", "  abc ");
  EXPECT_TRUE(Sees("已满4个"));
  EXPECT_FALSE(Locate("/addBtn")->Get<Button>()->IsInteractable());

  Press("/Chip/delTagBtn");  // the frontmost is the last
  Press("打得开");
  EnterTag("可|添加一二三");
  Press("/ClubHead");
  Press("/h7");
  ScrollTo("/saveBtn");
  EXPECT_TRUE(Sees("花费：88"));
  Reach("/saveBtn");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(c/createClub ["club_icon_07"," 点击头像上传一二三四五","","abc","",)"
                          R"("休闲局|不冷加|可添加一"])"));

  Receive("c/createClub", R"({"success": "0", "message": "钻石不足"})");
  Answer("钻石不足");
  EXPECT_TRUE(Locate("/ClubCreateTopPanel"));
  Receive("c/createClub", R"({"success": "1", "message": "创建成功"})");
  Answer("创建成功");
  EXPECT_FALSE(Locate("/ClubCreateTopPanel"));
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getMyClub ["0"])"));

  Press("/CreateBtn");
  Receive("c/setClubTag", R"({"tagType": "0", "tag": "新"})");
  Reach("/saveBtn");
  EXPECT_THAT(server.SentTo("c/createClub"), ElementsAre(R"(["club_icon_01","","","","","新"])"));
}

TEST_F(ClubFormsTest, RefusesABlankTagAndASaveWithNoneOrTooMany) {
  OpenCreateForm();
  Receive("c/setClubTag", R"({"tagType": "0", "tag": "唯一"})");
  server.TakeSent();
  EnterTag("| |");
  Answer("请输入标签内容");
  EXPECT_TRUE(Sees("3 / 5"));
  Press("/TitleBar/Back");

  Press("唯一");
  Reach("/saveBtn");
  Answer("请至少保留一个俱乐部标签");
  Press("唯一");
  Receive("c/setClubTag", R"({"tagType": "0", "tag": "a|b|c|d"})");
  Reach("/saveBtn");
  Answer("最多上传四个标签");
  EXPECT_THAT(server.TakeSent(), IsEmpty());
}

TEST_F(ClubFormsTest, EditKeepsAnOwnPictureAndAsksForTheDetailOnlyOnClosing) {
  OpenEditForm(R"({"isMine": "1", "url": "http://pictures/own.png", "clubkefu": "old",
                   "clubName": "一二三四五六七八九十一二三", "clubJianJie": " 简介"})");
  EXPECT_THAT(server.TakeSent(), Contains(R"(c/setClubTag ["7","1"])"));
  Receive("c/setClubTag", R"({"tagType": "2", "tag": "点击头像"})");
  EnterTag(" 快 ");
  Reach("/saveBtn");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(c/fixClubInfo ["7","http://pictures/own.png",)"
                          R"("一二三四五六七八九十一二三","old","","","点击头像|快"," 简介"])"));
  Receive("c/fixClubInfo", R"({"success": "1", "message": "修改成功"})");
  Answer("修改成功");

  Press("/camreaBtn");
  Press("/h3");
  Reach("/saveBtn");
  EXPECT_THAT(server.TakeSent(), ElementsAre(testing::HasSubstr("club_icon_03")));
  Press("/ToggleGroup/Back");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/getClubInfo ["7"])"));
}

TEST_F(ClubFormsTest, TheDetailCopiesTheFirstContactThatIsGiven) {
  OpenClub();
  Receive("c/getClubInfo", R"({"tag": "a|b|c|d", "clubTelegram": "", "clubkefu": "old",
                               "clubLine": "abc123", "clubWhatsapp": "+66"})");
  Tap("复制");
  Answer("复制成功");
  EXPECT_EQ(Clipboard(), "abc123");
  EXPECT_THAT(VisibleTexts("/ClubTip"), ElementsAre("a", "b", "c", "d"));

  Receive("c/getClubInfo");
  EXPECT_THAT(VisibleTexts("/ClubFuContact"), Contains("LINE: --"));
  Tap("复制");
  Answer("暂无联络方式");
}

}  // namespace
}  // namespace quorvel
