#include <gmock/gmock.h>

#include "core/net/reply.h"
#include "core/shell/login_session.h"
#include "core/shell/static_data.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Works the settings page, against either kind of server.
template <class Base>
class OnSettingsPage : public Base {
 protected:
  void OpenSettings() {
    this->Tap("我的");
    this->Tap("设置");
    this->Wait(0.5);
  }

  void SubmitPassword(std::string_view password, std::string_view repeated) {
    this->Fill("/Panel/New", password);
    this->Fill("/Panel/Repeat", repeated);
    this->Tap("/Panel/Ok");
  }
};

class SettingsPageTest : public OnSettingsPage<ClientTest> {
 protected:
  void SetUp() override {
    Platform::Preferences().SetInt("isVibrate", 2);
    EnterScene("Main");
    OpenSettings();
    server.TakeSent();
  }
};

TEST_F(SettingsPageTest, SwitchesShowAndStoreTheirFlags) {
  EXPECT_TRUE(Locate("/Audio/Switch/On"));
  EXPECT_TRUE(Locate("/Shake/Switch/Off"));
  EXPECT_FALSE(Platform::Preferences().HasKey("isMusic"));
  Shot("personal/settings");

  Tap("/Shake/Switch");
  Tap("/Inform/Switch");
  EXPECT_TRUE(StaticData::isMusic && StaticData::isVibrate && !StaticData::isinform);
  EXPECT_EQ(Platform::Preferences().GetInt("isVibrate"), 1);
  EXPECT_EQ(Platform::Preferences().GetInt("isInform", -1), 0);
}

TEST_F(SettingsPageTest, AnOutdatedClientQuitsWithoutOpeningTheLink) {
  Tap("检查新版本");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDCheckVersion ["1.0",0])"));
  Receive("a/QDCheckVersion", R"({"success":"2"})");
  Until("当前版本是最新版本!");
  Receive("a/QDCheckVersion");
  Until("检查版本失败!");
  Wait(3);

  Receive("a/QDCheckVersion", R"({"success":"1","url":"https://example.com/new"})");
  Until("不是最新版本!");
  EXPECT_FALSE(Engine::Get().IsQuitting());
  Wait(1.1);
  EXPECT_TRUE(Engine::Get().IsQuitting());
  EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(SettingsPageTest, ANewPasswordIsCheckedInOrder) {
  Platform::Preferences().SetInt("hasPassword", 1);
  Tap("/setPassword");
  const struct {
    std::string old, password, repeated, tip;
  } cases[] = {
      {"", "12345", "", "请输入原密码"},
      {"secret", "12345", "", "新密码长度需为 6~32 位"},
      {"secret", std::string(33, 'a'), "", "新密码长度需为 6~32 位"},
      {"secret", "secret", "Secret", "两次输入的新密码不一致"},
      {"secret", "secret", "secret", "新密码不能与原密码相同"},
  };
  for (const auto& each : cases) {
    Fill("/Panel/Old", each.old);
    SubmitPassword(each.password, each.repeated);
    EXPECT_EQ(TextAt("/Panel/Tip"), each.tip);
  }
  Shot("personal/change_password");
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  SubmitPassword("better", "better");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDSetPassword ["better","secret"])"));
  Receive("g/QDSetPassword", R"({"success":"0"})");
  EXPECT_EQ(TextAt("/Panel/Tip"), "操作失败");
}

TEST_F(SettingsPageTest, AReplyWithoutWordsGetsThePopupsOwn) {
  Tap("/setPassword");
  SubmitPassword("first1", "first1");
  Receive("g/QDSetPassword", R"({"success":"0","message":"  "})");
  EXPECT_EQ(TextAt("/Panel/Tip"), "操作失败");
  SubmitPassword("first1", "first1");
  Receive("g/QDSetPassword", R"({"success":"1","message":""})");
  Until("密码设置成功");
}

TEST_F(SettingsPageTest, ALateSuccessRemembersThePasswordThatWasSent) {
  Tap("设置登录密码");
  Shot("personal/set_password");
  SubmitPassword("first1", "first1");
  SubmitPassword("second", "second");
  EXPECT_THAT(server.SentTo("g/QDSetPassword"), Contains(R"(["first1",""])"));
  Until("提交超时", 12.1);
  SubmitPassword("third1", "third1");
  Fill("/Panel/New", "typed later");

  Receive("g/QDSetPassword", R"({"success":"True"})");
  Receive("g/QDSetPassword", R"({"success":"0","message":"原密码不正确"})");
  Receive("g/QDSetPassword", R"({"success":"0","message":"原密码不正确"})");
  Until("密码设置成功");
  EXPECT_EQ(LoginSession::Password, "first1");
  Tap("确定");
  Tap("/setPassword");
  EXPECT_TRUE(Sees("请输入原密码"));
}

TEST_F(SettingsPageTest, TheAboutPageLinksToTheWebSite) {
  Tap("关于");
  Shot("personal/about");
  EXPECT_TRUE(Sees("版本 v1.0"));
  for (const char* link : {"使用說明", "隱私權聲明", "退款政策", "訪問官網"}) Tap(link);
  const std::string site = StaticData::SiteUrl();
  EXPECT_THAT(Links(), ElementsAre(site + "/terms", site + "/privacy", site + "/refund", site));
}

class SignedInSettingsTest : public OnSettingsPage<PracticeTest> {
 protected:
  void SetUp() override {
    SignIn();
    OpenSettings();
    server.TakeSent();
  }
};

TEST_F(SignedInSettingsTest, TheNextReLoginUsesAChangedPassword) {
  Tap("修改登录密码");
  Fill("/Panel/Old", "123456");
  SubmitPassword("new-secret", "new-secret");
  Until("密码修改成功");
  Tap("确定");
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find("new-secret"), std::string::npos);

  bool accepted = false;
  onDelivery = [&](const std::string& route, const std::string& json) {
    accepted |= route == "a/QDLogin" && Reply::Parse(json).Succeeded();
  };
  CutLink();
  Until([&] { return accepted; });
  onDelivery = nullptr;
  EXPECT_THAT(server.SentTo("a/QDLogin"), Contains(testing::HasSubstr("new-secret")));
}

TEST_F(SignedInSettingsTest, FeedbackIsSentAsTypedAndClosesTheForm) {
  Tap("意见反馈");
  Fill("/AgreementTopPanel/InputField", "   ");
  Tap("/Send");
  Until("请输入意见");
  Tap("/SureBtn");
  Wait(0.5);
  Fill("/AgreementTopPanel/InputField", " 希望增加锦标赛 ");
  EXPECT_TRUE(Sees("9/50"));
  Shot("personal/feedback");
  Tap("/Send");
  Until("感谢您的反馈");
  Tap("/SureBtn");
  Until("退出登录");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDSendAgreement [" 希望增加锦标赛 "])"));
}

TEST_F(SignedInSettingsTest, LoggingOutLeavesNoPreferenceAndNoProfile) {
  ASSERT_NE(StaticData::username, "");
  Tap("/Audio/Switch");
  Tap("退出登录");
  Until([] { return Stage::Get().SceneName() == "Login"; });
  Wait(3);
  for (const char* key : {"userid", "type", "hasPassword", "needSetPasswordTip", "isMusic"}) {
    EXPECT_FALSE(Platform::Preferences().HasKey(key)) << key;
  }
  EXPECT_EQ(StaticData::username + StaticData::sex + StaticData::signature, "");
  EXPECT_EQ(Stage::Get().SceneName(), "Login");
}

}  // namespace
}  // namespace quorvel
