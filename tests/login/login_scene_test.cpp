#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/engine.h"
#include "login/login_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LoginSceneTest = LoginTest;

constexpr const char* kVersionCheck = R"(a/QDCheckVersion ["1.0",0])";

TEST_F(LoginSceneTest, TheVersionCheckLeavesOnceAsSoonAsItCan) {
  server.hasKey = false;
  Start();
  server.hasKey = true;
  server.isUp = false;
  Wait(0.1);
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  server.isUp = true;
  Wait(0.1);
  EXPECT_THAT(server.TakeSent(), ElementsAre(kVersionCheck));

  server.Drop();
  Until("返回大厅");
  Shot("login/offline");
  server.ComeBack();
  Wait(0.1);
  EXPECT_FALSE(Sees("返回大厅"));
  EXPECT_THAT(server.TakeSent(), IsEmpty());
}

TEST_F(LoginSceneTest, ComingBackDropsTheDialogAndSignsInFromMemory) {
  Platform::Preferences().SetString("userid", "7");
  Platform::Preferences().SetString("password", "left by an old version");
  OpenForm();
  EXPECT_EQ(Stored("password"), "");
  Receive("a/QDCheckVersion", R"({"success":2})");
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  LoginSession::Remember("7", "secret");
  PopupCommon::Show("旧消息");
  StaticFunction::ChangeScene("Login");
  Wait(0.1);
  Receive("a/QDCheckVersion", R"({"success":2})");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(kVersionCheck, R"(a/QDLogin ["7","secret","1","0","0"])"));
  EXPECT_FALSE(Sees("旧消息"));
  OpenForm();
  Tap("注册新账号");
}

TEST_F(LoginSceneTest, AForcedUpdateQuitsAndOpensItsPage) {
  Start();
  Receive("a/QDCheckVersion", R"({"success":"1","url":"https://example.org/get"})");
  EXPECT_EQ(TakeDialog(), "请更新版本");
  EXPECT_TRUE(Engine::Get().IsQuitting());
  EXPECT_THAT(Links(), IsEmpty());
  Quit();
  EXPECT_THAT(Links(), ElementsAre("https://example.org/get"));
}

TEST_F(LoginSceneTest, AnAcceptedLoginKeepsTheProfileAndEntersTheHall) {
  OpenForm();
  Stage::Get().DefineScene("Main", [](const Ref<Node>&) {});
  Submit("mia", "typed secret");
  Receive("a/QDLogin", R"({"success":1,"id":7,"password":"","url":"u","diamond":5})");
  EXPECT_EQ(StaticData::selectScene, kLoginScene) << "the reply lacks its gold";
  EXPECT_EQ(Platform::Preferences().GetInt("needSetPasswordTip"), 1);
  EXPECT_EQ(LoginSession::Password, "typed secret");

  Receive("a/QDLogin", R"({"success":1,"id":7,"password":"ticket","hasPassword":1,"url":"u",
                           "diamond":5,"coin":"900"})");
  EXPECT_EQ(StaticData::selectScene, kMainScene);
  EXPECT_EQ(std::tie(StaticData::ID, StaticData::url, StaticData::diamond, StaticData::gold),
            std::tuple("7", "u", 5, 900));
  EXPECT_EQ(LoginSession::Password, "ticket");
  EXPECT_EQ(Stored("userid"), "7");
  EXPECT_EQ(Platform::Preferences().GetInt("hasPassword"), 1);
  EXPECT_EQ(Platform::Preferences().GetInt("needSetPasswordTip", -1), 0);
}

TEST_F(LoginSceneTest, ALoginReplyWithAnImplausibleIdIsRefused) {
  OpenForm();
  Stage::Get().DefineScene("Main", [](const Ref<Node>&) {});
  Submit("mia", "typed secret");
  const std::string kIds[] = {R"("")",
                              R"("a b")",
                              R"("7\n")",
                              R"("１")",
                              R"("7;x")",
                              R"("牌")",
                              std::string(67, '9'),
                              R"(1e20)",
                              R"({"id":7})",
                              R"(null)",
                              '"' + std::string(65, 'a') + '"',
                              '"' + std::string(11 << 20, '7') + '"'};
  for (const std::string& id : kIds) {
    Receive("a/QDLogin", R"({"success":1,"id":)" + id + R"(,"url":"u","diamond":5,"coin":9})");
    EXPECT_EQ(StaticData::selectScene, kLoginScene) << id.substr(0, 80);
    EXPECT_EQ(Stored("userid"), "mia") << id.substr(0, 80);
  }
  EXPECT_EQ(LoginSession::UserId, "mia");
  Receive("a/QDLogin", R"({"success":1,"id":"u.s-1_@x","url":"u","diamond":5,"coin":9})");
  EXPECT_EQ(StaticData::selectScene, kMainScene);
  EXPECT_EQ(Stored("userid"), "u.s-1_@x");
}

TEST_F(LoginSceneTest, TheServerCanSignTheUserInAndOut) {
  OpenForm();
  Receive("a/QDthirdPartyLogin", R"({"success":1,"account":7,"pwd":"ticket"})");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDLogin ["7","ticket","1","0","0"])"));
  Platform::Preferences().SetInt("isMusic", 0);
  Receive("<quitToLogin>", R"({"type":"1"})");
  Receive("a/quitLogin", R"({"success":"0"})");
  EXPECT_TRUE(LoginSession::HasMemoryCredentials());

  Receive("<quitToLogin>", R"({"type":"0"})");
  EXPECT_EQ(TakeDialog(), "异地登录");
  EXPECT_THAT(server.TakeSent(), ElementsAre(kVersionCheck));
  EXPECT_FALSE(LoginSession::HasMemoryCredentials());
  EXPECT_EQ(Stored("userid"), "");
  EXPECT_TRUE(Platform::Preferences().HasKey("isMusic"));

  Receive("a/quitLogin", R"({"success":"1"})");
  Wait(0.1);
  EXPECT_THAT(server.TakeSent(), ElementsAre(kVersionCheck));
  EXPECT_FALSE(Platform::Preferences().HasKey("isMusic"));
}

}  // namespace
}  // namespace quorvel
