#include "login/google_login.h"

#include "login/login_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kGranted = R"({"done":true,"success":1,"account":7,"pwd":"ticket"})";

class GoogleLoginTest : public LoginTest {
 protected:
  GoogleLoginTest() { OpenForm(); }

  void Begin() {
    Tap("谷歌登录");
    EXPECT_EQ(TakeDialog(), "正在打开浏览器，请完成 Google 登录…");
  }

  void AnswerPoll(std::string body, int status = 200) {
    Until([this] { return !web.Waiting().empty(); });
    web.Answer("/oauth2/google/poll", std::move(body), status);
    Wait(0.05);
  }
};

TEST_F(GoogleLoginTest, PollsWithTheBrowsersStateUntilItCanSignIn) {
  Begin();
  ASSERT_THAT(Links(),
              ElementsAre(testing::MatchesRegex(".*/oauth2/google/start\\?state=[0-9a-f]{32}")));
  const std::string state = Links()[0].substr(Links()[0].size() - 32);
  Shot("login/browser");
  Tap("谷歌登录");
  EXPECT_EQ(TakeDialog(), "正在等待 Google 授权…");

  AnswerPoll(R"({"done":false})");
  AnswerPoll("<html>ticket</html>");
  AnswerPoll(kGranted);
  EXPECT_EQ(TipLine(), "Google 授权成功，正在进入游戏…");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(a/QDLogin ["7","ticket","1","0","0"])"));
  EXPECT_THAT(web.urls,
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith(state))));
  EXPECT_THAT(LogLines(), Not(Contains(AnyOf(HasSubstr(state), HasSubstr("ticket")))));
}

TEST_F(GoogleLoginTest, EveryFailureIsReportedAndAllowsAnotherTry) {
  server.hasKey = false;
  const std::tuple<const char*, int, const char*> kEndings[] = {
      {"", 500, "轮询失败: HTTP 500"},
      {R"({"done":"1","success":"0","message":"已取消"})", 200, "已取消"},
      {R"({"done":"true","success":true,"message":null})", 200, "授权失败"},
      {R"({"done":1,"success":1,"account":7})", 200, "授权失败"},
      {kGranted, 200, "未连接服务器，请稍后重试"},
  };
  for (const auto& [body, status, report] : kEndings) {
    Begin();
    AnswerPoll(body, status);
    EXPECT_EQ(TakeDialog(), report);
  }
  GoogleLogin::Instance->Destroy();
  Wait(0.1);
  Begin();
  EXPECT_NE(Links().front(), Links().back());
  EXPECT_THAT(server.TakeSent(), IsEmpty());
}

TEST_F(GoogleLoginTest, GivesUpAfterThreeMinutes) {
  Begin();
  for (int i = 0; i < 120; ++i) AnswerPoll("{}");
  EXPECT_EQ(TakeDialog(), "Google 登录超时，请重试");
  EXPECT_EQ(web.urls.size(), 120u);
}

}  // namespace
}  // namespace quorvel
