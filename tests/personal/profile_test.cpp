#include <gmock/gmock.h>

#include "core/shell/static_data.h"
#include "engine/platform/platform.h"
#include "engine/ui/widgets.h"
#include "hall/hall_manager.h"
#include "personal/profile/select_photo_popup.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileTest : public PracticeTest {
 protected:
  void OpenProfile() {
    SignIn();
    Tap("我的");
    Until("ID:100001");
    Tap("/modificationBtn");
    Wait(0.5);
  }

  void Acknowledge(std::string_view message) {
    Until(message);
    Tap("确定");
    Wait(0.6);
  }

  std::string PictureAt(std::string_view target) const {
    return Locate(target)->Get<SpriteGraphic>()->GetSprite().Name();
  }
};

TEST_F(ProfileTest, EditsReachThePageAndThenTheTab) {
  OpenProfile();
  Shot("personal/profile");

  Tap("/Head/RowHit");
  Shot("personal/avatars");
  ScrollTo("/h24");
  Tap("/h24");
  Acknowledge("修改成功");
  EXPECT_FALSE(Sees("选择头像"));
  EXPECT_EQ(PictureAt("/Head/Icon"), "img/syshead/sys_head_24");

  Tap("/Sex/RowHit");
  Shot("personal/sex");
  Tap("女");
  Acknowledge("修改成功");
  EXPECT_EQ(TextAt("/Sex/Value"), "女");

  const std::string signature = "一二三四五六七八九十甲乙丙丁戊己";
  Tap("/Signature/RowHit");
  Fill("/SignatureTopPanel/InputField", signature);
  EXPECT_TRUE(Sees("16/56"));
  Shot("personal/signature");
  Tap("保存");
  Acknowledge("修改成功");
  EXPECT_EQ(TextAt("/Card/Signature/Value"), signature + "......");
  Shot("personal/profile_edited");

  Tap("/PersonalInfoTopPanel/TitleBar/Back");
  Wait(1);
  EXPECT_EQ(TextAt("/modificationBtn/Signature"), signature);
  EXPECT_EQ(PictureAt("/modificationBtn/Icon"), "img/syshead/sys_head_24");
  EXPECT_TRUE(Locate("/sex0"));
  EXPECT_FALSE(Locate("/sex1"));
  Shot("personal/tab");
}

TEST_F(ProfileTest, ANicknameIsCheckedTrimmedAndPriced) {
  OpenProfile();
  Tap("/Name/RowHit");
  Wait(0.5);
  EXPECT_TRUE(Sees("4/12"));
  EXPECT_FALSE(Sees("钻石"));  // the first change is free

  const std::pair<const char*, const char*> refusals[] = {
      {"江南小筑", "昵称未改变"}, {"  ", "请输入昵称"}, {"北城以北", "该昵称已被使用"}};
  for (const auto& [name, refusal] : refusals) {
    Fill("/NameTopPanel/InputField", name);
    Tap("保存");
    Acknowledge(refusal);
  }
  Fill("/NameTopPanel/InputField", " 新名字 ");
  Tap("保存");
  Acknowledge("修改成功");
  EXPECT_THAT(server.SentTo("g/QDModifierName"), ElementsAre(R"(["北城以北"])", R"(["新名字"])"));
  EXPECT_EQ(TextAt("/Name/Value"), "新名字");

  Tap("/Name/RowHit");
  Shot("personal/name");
  EXPECT_TRUE(Sees("之后每次修改需要20钻石。"));
  EXPECT_EQ(TextAt("/Balance/Value"), "5000");
}

TEST_F(ProfileTest, ALateReplyClosesNoOtherScreen) {
  OpenProfile();
  Receive("g/QDModifierName", R"({"success":"1","message":"好了","name":"迟到"})");
  Acknowledge("好了");
  Receive("g/QDModifierSignature", R"({"success":"1","message":"好了","str":"迟到"})");
  Acknowledge("好了");
  EXPECT_TRUE(Sees("个人资料"));
}

TEST_F(ProfileTest, ThePickerFollowsItsMode) {
  OpenProfile();
  HallManager::singleton->OpenSystemHeadPicker(SelectPhotoPopup::ClubCreate);
  Until("选择俱乐部图标");
  Shot("personal/club_icons");
  EXPECT_EQ(PictureAt("/h7/Icon"), "img/clubicon/club_icon_07");
  Tap("/h7");
  Wait(0.6);
  EXPECT_FALSE(Sees("选择俱乐部图标"));
  EXPECT_THAT(server.SentTo("g/QDUpdateHead"), IsEmpty());

  Tap("/Head/RowHit");
  Wait(0.5);
  EXPECT_EQ(PictureAt("/h7/Icon"), "img/syshead/sys_head_07");
  Receive("g/QDUpdateHead", R"({"success":"0"})");
  Acknowledge("修改头像失败");
  EXPECT_TRUE(Sees("选择头像"));
  TapAt({360, 1000});
  Wait(0.6);
  EXPECT_FALSE(Sees("选择头像"));
}

TEST_F(ProfileTest, AnAvatarReplyWithoutWordsGetsThePickersOwn) {
  OpenProfile();
  Tap("/Head/RowHit");
  Wait(0.5);
  for (const char* refusal : {R"({"success":"0"})", R"({"success":"0","message":""})",
                              R"({"success":"0","message":" \u3000 "})"}) {
    Receive("g/QDUpdateHead", refusal);
    EXPECT_EQ(TextAt("/PopupCommon/Message"), "修改头像失败") << refusal;
    Tap("确定");
    Wait(0.6);
    EXPECT_TRUE(Sees("选择头像"));
  }
  Receive("g/QDUpdateHead", R"({"success":"1","message":"  "})");
  Acknowledge("修改成功");
  EXPECT_FALSE(Sees("选择头像"));
}

TEST_F(ProfileTest, TheTabLeadsToTheOtherFeatures) {
  SignIn();
  Tap("我的");
  const std::pair<const char*, const char*> entries[] = {
      {"/myData", "/MyDataTopPanel"},
      {"/myScore", "/ScoreBottomPanel"},
      {"/myPai", "/MyPaiPuTopPanel"},
      {"/friend", "/FriendTopPanel"},
  };
  for (const auto& [button, screen] : entries) {
    Tap(button);
    Wait(0.6);
    EXPECT_TRUE(Locate(screen)) << screen;
    PressKey(Key::Back);
    Wait(0.6);
  }
  Tap("分享");
  Shot("personal/share");
  EXPECT_TRUE(Locate("/erweimaShare"));
}

class PersonalTabTest : public ClientTest {
 protected:
  void ReceiveRecord(const std::string& diamonds, const std::string& gold) {
    Receive("g/QDGetPlayerInfo",
            R"({"success":"1","playerURL":"","playerID":"7","playerName":"阿七","playerSex":"",)"
            R"("playerSignature":"","playerDiamond":")" +
                diamonds + R"(","playerGold":")" + gold + R"("})");
  }
};

TEST_F(PersonalTabTest, ABadBalanceKeepsTheOldOneAndTheRestApplies) {
  EnterScene("Main");
  Tap("我的");
  StaticData::gold = 40;
  ReceiveRecord("007", "99999999999");
  EXPECT_EQ(StaticData::diamond, 7);
  EXPECT_EQ(StaticData::gold, 40);
  EXPECT_EQ(TextAt("/diamondBtn/Amount"), "007");
  EXPECT_TRUE(Sees("阿七"));
}

TEST_F(PersonalTabTest, ALateHeadDoesNotReplaceANewerOne) {
  EnterScene("Main");
  Tap("我的");
  Receive("g/QDUpdateHead", R"({"success":"1","url":"https://pictures.test/old.png"})");
  Receive("g/QDUpdateHead", R"({"success":"1","url":"sys_head_03"})");
  for (int load = 0; load < 2; ++load) web.AnswerPicture("old.png");  // the page's and the tab's
  Wait(0.1);
  EXPECT_EQ(Locate("/modificationBtn/Icon")->Get<SpriteGraphic>()->GetSprite().Name(),
            "img/syshead/sys_head_03");
}

TEST_F(PersonalTabTest, ARecordAtTheTableIsOnlyRemembered) {
  EnterScene("Game");
  TakeComplaints();
  ReceiveRecord("1", "2");
  EXPECT_EQ(StaticData::gold, 2);
  Receive("g/QDModifierName", R"({"success":"1","message":"改好了","name":"阿八"})");
  EXPECT_EQ(StaticData::username, "阿八");
  Until("改好了");
  EXPECT_THAT(TakeComplaints(), IsEmpty());
}

TEST_F(PersonalTabTest, AdvisesOnceToSetAPassword) {
  EnterScene("Main");
  Platform::Preferences().SetInt("needSetPasswordTip", 1);
  Tap("我的");
  ReceiveRecord("1", "2");
  Until("建议在「设置」中设置登录密码");
  Shot("personal/password_advice");
  Tap("确定");
  Wait(0.6);
  EXPECT_EQ(TextAt("/setPassword"), "设置登录密码");
  ReceiveRecord("1", "2");
  Wait(0.5);
  EXPECT_FALSE(Sees("建议在"));
}

}  // namespace
}  // namespace quorvel
