#include "core/shell/login_session.h"
#include "core/shell/planes/plane_manager.h"
#include "device/location/get_gps.h"
#include "engine/template/template.h"
#include "login/closed_sms_panels.h"
#include "login/login_manager.h"
#include "login/login_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AccountScreenTest = LoginTest;

TEST_F(AccountScreenTest, TheSplashLeadsToTheFormAndATapBringsItBack) {
  Platform::Preferences().SetString("userid", "100001");
  Start();
  Wait(1.5);
  Shot("login/splash");
  EXPECT_FALSE(Sees("登录"));
  OpenForm();
  Shot("login/account");
  EXPECT_EQ(TextAt(kAccount), "100001");

  Fill(kAccount, "7");
  Fill(kPassword, "secret");
  EXPECT_EQ(TextAt(kPassword), "******");
  Tap("/PasswordLoginPanel/Back");
  Shot("login/splash_again");
  EXPECT_FALSE(Sees("谷歌登录"));
  Tap("点击屏幕登录");
  OpenForm();
  EXPECT_EQ(TextAt(kAccount), "100001");
  EXPECT_EQ(TextAt(kPassword), "请输入密码");
}

TEST_F(AccountScreenTest, ARefusedLoginForgetsThePasswordOnly) {
  OpenForm();
  Submit(" 7 ", "wrong one");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDLogin [" 7 ","wrong one","1","0","0"])"));
  EXPECT_EQ(TipLine(), "登录中...");

  Receive("a/QDLogin", R"({"success":"0","message":"密码错误"})");
  Shot("login/refused");
  EXPECT_EQ(TakeDialog(), "密码错误");
  EXPECT_EQ(Stored("userid"), " 7 ");
  EXPECT_EQ(Stored("type"), "");
  EXPECT_FALSE(LoginSession::HasMemoryCredentials());
}

TEST_F(AccountScreenTest, EnterSignsInFromWhereTheUserAgreedToBeFound) {
  Platform::Record().position = Coordinates{.longitude = 121.5f, .latitude = 31.25f};
  OpenForm();
  GetGPS::MarkGpsConsent();
  GetGPS::EnsureStarted();
  Wait(2);
  Fill(kAccount, "7");
  PressKey(Key::Enter);
  Type("secret");
  PressKey(Key::Enter);
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDLogin ["7","secret","1","121.5","31.25"])"));
}

TEST_F(AccountScreenTest, SaysWhyNothingWasSent) {
  OpenForm();
  Submit("7", "");
  EXPECT_EQ(TakeDialog(), "请输入账号和密码");
  for (const std::string way : {"Apple 登录", "LINE 登录"}) {
    Tap(way);
    EXPECT_EQ(TakeDialog(), way + "暂未开通");
  }

  Tap("注册新账号");
  const std::array<std::string, 3> kRefused[] = {
      {"  ", "secret", "请设置账号和密码"},
      {"mia", " 12345 ", "密码长度须为 6-32 位"},
      {"mia", std::string(33, 'x'), "密码长度须为 6-32 位"}};
  for (const auto& [account, password, tip] : kRefused) {
    Submit(account, password);
    EXPECT_EQ(TakeDialog(), tip);
    EXPECT_EQ(TipLine(), tip);
  }
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  EXPECT_EQ(Stored("userid"), "");
}

TEST_F(AccountScreenTest, AFailedSendIsReportedInBothModes) {
  OpenForm();
  for (bool* const working : {&server.hasKey, &server.isUp}) {
    *working = false;
    for (int mode = 0; mode < 2; ++mode) {
      Submit("7", "secret");
      EXPECT_EQ(TakeDialog(), "未连接服务器，请稍后重试");
      EXPECT_EQ(TipLine(), "未连接服务器，请稍后重试");
      Tap("/BtnRegister");
    }
    *working = true;
  }
}

TEST_F(AccountScreenTest, RegisteringHandsTheNewIdToTheLoginForm) {
  OpenForm();
  Tap("注册新账号");
  Shot("login/register");
  Submit(" 小荷 ", " secret ");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDRegister ["小荷","secret"])"));
  EXPECT_EQ(TipLine(), "注册中...");

  const std::pair<const char*, const char*> kFailures[] = {
      {"{}", "注册失败，请重试"},
      {R"({"success":0})", "注册失败"},
      {R"({"success":0,"message":"账号已存在"})", "账号已存在"}};
  for (const auto& [json, tip] : kFailures) {
    Receive("a/QDRegister", json);
    EXPECT_EQ(TakeDialog(), tip);
  }
  EXPECT_EQ(TextAt(kAccount), " 小荷 ");

  Receive("a/QDRegister", R"({"success":1,"id":100042})");
  Shot("login/registered");
  EXPECT_EQ(TakeDialog(), "注册成功，您的用户ID是：100042，请牢记");
  EXPECT_EQ(TextAt(kAccount), "100042");
  EXPECT_EQ(TextAt(kPassword), "请输入密码");
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Fill(kAccount, "a1234567890123");
  EXPECT_EQ(TextAt(kAccount), "123456789012");
}

TEST_F(AccountScreenTest, FollowsTheServersSwitches) {
  OpenForm();
  Receive("a/QDCheckVersion", R"({"success":2,"accountLoginEnabled":"0","googleLoginEnabled":0,
                                  "appleLoginEnabled":false,"lineLoginEnabled":"0"})");
  EXPECT_THAT(VisibleTexts(),
              ElementsAre("账号 / 用户ID", "请输入密码", "登录", "注册新账号", "Apple 登录"));
  Fill(kAccount, "7");
  Fill(kPassword, "secret");
  PressKey(Key::Enter);
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Tap("注册新账号");
  Submit("mia", "secret");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDRegister ["mia","secret"])"));

  Receive("a/QDCheckVersion", R"({"success":2,"registerEnabled":"0"})");
  EXPECT_FALSE(Sees("返回登录"));
  Tap("/PasswordLoginPanel/Back");
  Submit("7", "secret");
  EXPECT_EQ(server.SentTo("a/QDLogin").size(), 1u);
}

TEST_F(AccountScreenTest, TheSmsScreensOnlySayThatTheyAreClosed) {
  OpenForm();
  const Ref<LoginManager> root = LoginManager::GetSingleton();
  root->planeManager->AddTopPlane(root->registerPanel);
  Shot("login/sms_closed", 1);
  EXPECT_EQ(TakeDialog(), "手机号注册已关闭，请使用账号密码登录");
  EXPECT_TRUE(Sees("谷歌登录"));

  root->planeManager->AddTopPlane(Instantiate("login/input_phone", root->node)->Get<BasePlane>());
  Fill("/phoneNumber/InputField", "1380000000");
  Tap("下一步");
  Shot("login/input_phone");
  EXPECT_TRUE(Sees("手机号输入有误"));
  Fill("/phoneNumber/InputField", "13800000000");
  Tap("下一步");
  EXPECT_EQ(TakeDialog(), "短信验证码已关闭");

  // A reset closes its own two screens, and later ones close nothing.
  root->planeManager->AddTopPlane(root->setPasswordPanel);
  Wait(1);
  for (int i = 0; i < 2; ++i) {
    Receive("a/QDForgetPassword", R"({"success":1,"message":"已重置"})");
    EXPECT_EQ(TakeDialog(), "已重置");
    EXPECT_TRUE(Sees("谷歌登录"));
  }
}

}  // namespace
}  // namespace quorvel
