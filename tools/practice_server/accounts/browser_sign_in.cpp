#include "practice_server/accounts/browser_sign_in.h"

namespace practice {
namespace {

const RegisterTopic<BrowserSignIn> registration;

std::string StateOf(const WebRequest& request) {
  std::string state = request.Parameter("state");
  Require(state.size() == 32 && state.find_first_not_of("0123456789abcdef") == state.npos,
          "登录链接无效，请回到客户端重试");
  return state;
}

}  // namespace

BrowserSignIn::BrowserSignIn(World& world)
    : Topic(world), user(*world.users.FindByAccount("guest")) {
  OnPage("/oauth2/google/start", &BrowserSignIn::Ask);
  OnPage("/oauth2/google/finish", &BrowserSignIn::Finish);
  OnPage("/oauth2/google/poll", &BrowserSignIn::Poll);
}

bool BrowserSignIn::Accepts(const User& candidate, const std::string& password) const {
  return &candidate == &user && password == ticket;
}

WebResponse BrowserSignIn::Ask(const WebRequest& request) const {
  return HtmlPage("浏览器登录",
                  fmt::format(R"(
<p>练习服务器不会连接任何外部账号。授权后，客户端将以下面的练习账号登录。</p>
<section><img class="head" src="/F/{}.png" alt=""><b>{}</b><br><small>ID {}</small></section>
<form method="post" action="/oauth2/google/finish?state={}">
<button name="answer" value="allow">授权登录</button>
<button name="answer" value="deny" class="plain">取消</button></form>)",
                              user.head, EscapeHtml(user.name), user.id, StateOf(request)));
}

WebResponse BrowserSignIn::Finish(const WebRequest& request) {
  const bool isAllowed = request.Parameter("answer") == "allow";
  consents[StateOf(request)] = isAllowed;
  return HtmlPage(isAllowed ? "授权成功" : "已取消授权", "<p>可以关闭此页面，回到客户端。</p>");
}

WebResponse BrowserSignIn::Poll(const WebRequest& request) {
  const auto consent = consents.extract(StateOf(request));
  Json reply = {{"done", !consent.empty()}, {"success", "0"}, {"message", "等待授权"}};
  if (consent && consent.mapped()) {
    reply.update(
        {{"success", "1"}, {"message", "授权成功"}, {"account", user.id}, {"pwd", ticket}});
  } else if (consent) {
    reply["message"] = "已取消授权";
  }
  return {reply.dump(), "application/json"};
}

}  // namespace practice
