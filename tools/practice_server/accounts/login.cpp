#include "practice_server/accounts/browser_sign_in.h"
#include "practice_server/core/world.h"

namespace practice {
namespace {

constexpr std::string_view kClientVersion = "1.0";
constexpr int64_t kWelcomeDiamonds = 500;
constexpr int64_t kWelcomeGold = 50000;

void RequireGoodPassword(const std::string& password) {
  Require(TextLength(password) >= 6 && TextLength(password) <= 32, "密码长度须为 6-32 位");
}

// The version check, registration, logging in and out, and the password.
class Login : public Topic {
 public:
  explicit Login(World& world) : Topic(world) {
    On("a/QDCheckVersion", &Login::CheckVersion, World::Access::kAnyone);
    On("a/QDRegister", &Login::Register, World::Access::kAnyone);
    On("a/QDLogin", &Login::LogIn, World::Access::kAnyone);
    On("a/quitLogin", &Login::LogOut, World::Access::kAnyone);
    On("g/QDSetPassword", &Login::SetPassword);
  }

 private:
  void CheckVersion(Request& request) const {
    const bool isCurrent = request.Text(0) == kClientVersion;
    request.Reply({{"success", isCurrent ? "2" : "1"},
                   {"message", isCurrent ? "当前版本是最新版本" : "请更新版本"},
                   {"url", world.web.Url("/invite")},
                   {"showLog", "0"},
                   {"registerEnabled", "1"},
                   {"accountLoginEnabled", "1"},
                   {"googleLoginEnabled", "1"},
                   {"appleLoginEnabled", "1"},
                   {"lineLoginEnabled", "1"}});
  }

  void Register(Request& request) {
    const std::string account = Trim(request.Text(0));
    Require(!account.empty() && TextLength(account) <= 32, "账号长度须为 1-32 位");
    RequireGoodPassword(request.Text(1));
    // A login takes an id as well as an account, so an account must not look like an id.
    Require(account.size() != 6 || !ParseNumber(account), "账号不能是 6 位纯数字");
    Require(!world.users.FindByAccount(account), "该账号已被注册");
    const User& user =
        world.users.Add({.account = account,
                         .password = request.Text(1),
                         .name = account,
                         .head = fmt::format("sys_head_{:02}", world.random.Between(1, 24)),
                         .sex = "1",
                         .diamonds = kWelcomeDiamonds,
                         .gold = kWelcomeGold});
    request.Reply({{"message", "注册成功"}, {"id", user.id}});
  }

  void LogIn(Request& request) {
    const std::string name = Trim(request.Text(0));
    User* user = world.users.Find(name);
    if (!user) user = world.users.FindByAccount(name);
    Require(user && Opens(*user, request.Text(1)), "账号或密码错误");
    request.Reply({{"message", "登录成功"},
                   {"id", user->id},
                   {"hasPassword", Flag(!user->password.empty())},
                   {"url", user->head},
                   {"diamond", std::to_string(user->diamonds)},
                   {"coin", std::to_string(user->gold)}});
    world.SignIn(request.link, *user);
  }

  bool Opens(const User& user, const std::string& password) const {
    return (!password.empty() && password == user.password) ||
           world.Get<BrowserSignIn>().Accepts(user, password);
  }

  void LogOut(Request& request) {
    world.SignOut(request.link);
    request.Reply({{"message", "已退出登录"}});
  }

  void SetPassword(Request& request) {
    User& user = request.Sender();
    const bool isFirst = user.password.empty();
    RequireGoodPassword(request.Text(0));
    Require(isFirst || request.Text(1) == user.password, "原密码不正确");
    user.password = request.Text(0);
    request.Reply({{"message", isFirst ? "密码设置成功" : "密码修改成功"}});
  }
};

const RegisterTopic<Login> registration;

}  // namespace
}  // namespace practice
