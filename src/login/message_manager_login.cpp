#include "login/message_manager_login.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "login/closed_sms_panels.h"
#include "login/login_manager.h"
#include "login/login_requests.h"
#include "login/password_login_panel.h"

namespace quorvel {
namespace {

void OnCheckVersion(const Reply& reply) {
  if (Stage::Get().SceneName() == "Login") {
    LoginManager::GetSingleton()->CheckVersionFinished(reply);
  } else {
    MessageManagerLogin::onVersionCheckedElsewhere.Emit(reply);
  }
}

// An id that no user could have makes the reply malformed: nothing of it is kept.
std::string AnsweredUserId(const Reply& reply) {
  if (!reply.Has("id")) return LoginSession::UserId;
  std::string id = reply.Text("id");
  if (!LoginSession::IsPlausibleUserId(id)) {
    throw MissingObject(fmt::format("登录回复的用户ID无效（{} 字节）", id.size()));
  }
  return id;
}

void AcceptLogin(const Reply& reply) {
  const std::string password = reply.TextOr("password");
  LoginSession::Remember(AnsweredUserId(reply),
                         password.empty() ? LoginSession::Password : password);

  const bool hasPassword = reply.Is("hasPassword", "1");
  Platform::Preferences().SetInt("hasPassword", hasPassword);
  Platform::Preferences().SetInt("needSetPasswordTip", !hasPassword);

  if (reply.Has("url")) {
    StaticData::url = reply.Text("url");
    StaticData::ID = reply.Text("id");
    StaticData::diamond = reply.RequireInt("diamond");
    StaticData::gold = reply.RequireInt("coin");
  }
  StaticFunction::ChangeScene("Main");
}

void OnLogin(const Reply& reply) {
  if (reply.Succeeded()) {
    AcceptLogin(reply);
  } else if (reply.Failed()) {
    PopupCommon::Show(reply.Text("message"));
    LoginSession::ClearSecretsKeepUser();
  }
}

void OnRegister(const Reply& reply) {
  if (const Ref<LoginManager> root = LoginManager::GetSingleton()) {
    root->passwordLoginPanel->OnRegisterFinished(reply);
  } else if (reply.Has("message")) {
    PopupCommon::Show(reply.Message());
  }
}

void OnForgetPassword(const Reply& reply) {
  if (!reply.Succeeded()) return PopupCommon::Show(reply.Text("message"));
  PopupCommon::Show(reply.Text("message"),
                    [] { LoginManager::GetSingleton()->setPasswordPanel->CloseAfterReset(); });
}

void OnGetVerificationCode(const Reply& reply) {
  PopupCommon::ShowReply(reply, "短信验证码已关闭", NoMessage::Absent);
}

// The account has signed in somewhere else.
void OnquitToLogin(const Reply& reply) {
  if (!reply.Is("type", "0")) return;
  LoginSession::Clear();
  PopupCommon::Show("异地登录", [] { StaticFunction::ChangeScene("Login"); });
}

void OnthirdPartyLogin(const Reply& reply) {
  if (!reply.Succeeded()) return;
  LoginSession::Remember(reply.Text("account"), reply.Text("pwd"));
  SendLogin();
}

void OnquitLogin(const Reply& reply) {
  if (!reply.Succeeded()) return;
  LoginSession::Clear();
  Platform::Preferences().DeleteAll();
  StaticFunction::ChangeScene("Login");
}

// "a/outOfApp" is also answered, and needs no handler.
const Route kRoutes[] = {
    {"a/QDCheckVersion", OnCheckVersion},
    {"a/QDLogin", OnLogin},
    {"a/QDRegister", OnRegister},
    {"a/QDForgetPassword", OnForgetPassword},
    {"a/QDGetVerificationCode", OnGetVerificationCode},
    {"<quitToLogin>", OnquitToLogin},
    {"a/QDthirdPartyLogin", OnthirdPartyLogin},
    {"a/quitLogin", OnquitLogin},
};

}  // namespace

QUORVEL_COMPONENT(MessageManagerLogin);

void MessageManagerLogin::AddListen() {
  if (!NetMngr::G_NetMngr) {
    return LogError("[Login] NetMngr 未初始化，无法注册登录监听。请从 First 场景 Play。");
  }
  NetMngr::AddListeners(kRoutes);
}

}  // namespace quorvel
