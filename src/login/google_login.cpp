#include "login/google_login.h"

#include "core/net/net_mngr.h"
#include "core/shell/http/net_fetch.h"
#include "core/shell/http/safe_open_url.h"
#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "login/login_requests.h"

namespace quorvel {
namespace {

constexpr double kPollPauseSeconds = 1.5;
constexpr int kMostPolls = 120;

bool IsDone(const Reply& poll) {
  return poll.Is("done", "True") || poll.Is("done", "true") || poll.Is("done", "1");
}

}  // namespace

void GoogleLogin::StartGoogleLogin(Callback<std::string_view> tipCallback) {
  tip = std::move(tipCallback);
  if (signIn.IsRunning()) return ShowTip("正在等待 Google 授权…");
  if (!Constants::socketConnected) return ShowTip("未连接游戏服务器，请先确认 16666 已开启");
  signIn = StartRoutine(GoogleLoginRoutine());
}

// Whoever knows the state can collect the password, so neither it nor a poll's body is logged.
Routine GoogleLogin::GoogleLoginRoutine() {
  const std::string base = StaticData::SiteUrl() + "/oauth2/google/";
  const std::string state = NewGuid();
  ShowTip("正在打开浏览器，请完成 Google 登录…");
  if (!SafeOpenUrl::OpenHttpOrHttps(base + "start?state=" + state)) {
    co_return ShowTip("授权地址无效");
  }

  const std::string pollUrl = base + "poll?state=" + state;
  for (int polls = 0; polls < kMostPolls; ++polls) {
    const Fetched answer = co_await NetFetch::Text(pollUrl);
    if (!answer) co_return ShowTip("轮询失败: " + answer.error);

    const std::optional<Reply> poll = Reply::TryParse(answer.text);
    if (!poll) LogWarning("[GoogleLogin] 轮询结果不是 JSON");
    if (poll && IsDone(*poll)) co_return Finish(*poll);
    co_await Seconds(kPollPauseSeconds);
  }
  ShowTip("Google 登录超时，请重试");
}

void GoogleLogin::Finish(const Reply& outcome) {
  if (!outcome.Succeeded()) return ShowTip(outcome.MessageOr("授权失败", NoMessage::Absent));
  if (!outcome.Has("account") || !outcome.Has("pwd")) return ShowTip("授权失败");
  LoginSession::Remember(outcome.Text("account"), outcome.Text("pwd"));
  ShowTip(SendLogin() ? "Google 授权成功，正在进入游戏…" : kNotConnectedTip);
}

void GoogleLogin::ShowTip(std::string_view message) {
  LogInfo("[GoogleLogin] {}", message);
  tip(message);
  if (PopupCommon::mng) PopupCommon::Show(message);
}

}  // namespace quorvel
