/*
 * Checks a new login password, sends it to the server and acts on the reply. Show creates the
 * single instance on the persistent layer when needed, builds the dialog for the current scene and
 * opens it. OnSubmit validates, starts the timeout and queues the password; OnServerResult later
 * takes it from the queue. A success stores the flags that also decide which form the next Show
 * builds.
 */
#include "personal/settings/set_login_password_popup.h"

#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 32;
constexpr float kReplyTimeout = 12;

// The re-login after a lost connection signs in with these.
void RememberPassword(std::string password) {
  // The stored ID stands in when the session has none yet.
  const std::string storedId = Platform::Preferences().GetString(LoginSession::PrefsUserId);
  LoginSession::Remember(LoginSession::UserId.empty() ? storedId : LoginSession::UserId,
                         std::move(password));
}

}  // namespace

void SetLoginPasswordPopup::Show() {
  if (!_instance) {
    // Adding the component runs OnCreate, which sets _instance for the calls below.
    Stage::Get().PersistentLayer()->AddChild("SetLoginPasswordPopup")->Add<SetLoginPasswordPopup>();
  }
  _instance->EnsureUiOnCurrentCanvas();
  _instance->Open();
}

void SetLoginPasswordPopup::Hide() {
  if (_instance) _instance->Close();
}

void SetLoginPasswordPopup::OnServerResult(const Reply& reply) {
  if (_instance) _instance->ApplyResult(reply);
}

void SetLoginPasswordPopup::OnCreate() {
  _instance = this;
  NetMngr::onNetDown.Connect(this, [this] { unanswered.clear(); });
}

void SetLoginPasswordPopup::OnFrame() {
  if (waitTimer > 0) waitTimer -= Clock::Delta();
  if (waiting && waitTimer > 0) WakeIn(waitTimer);
  // The timeout ends only the waiting; the request stays queued for a late reply.
  if (!waiting || waitTimer > 0) return;
  waiting = false;
  ShowTip("提交超时：请重启服务端后再试");
}

void SetLoginPasswordPopup::EnsureUiOnCurrentCanvas() {
  const bool hasPassword = Platform::Preferences().GetInt("hasPassword") == 1;
  // The two forms have different fields, so a change of mode needs a rebuild. A dialog that went
  // away with its scene is rebuilt by the test below.
  if (root && changeMode != hasPassword) root->Destroy();
  changeMode = hasPassword;
  if (!root) BuildUi(Stage::Get().SceneLayer());
}

void SetLoginPasswordPopup::Open() {
  for (const Ref<InputField>& field : root->GetAllInChildren<InputField>()) field->SetText("");
  waiting = false;
  ShowTip("");
  root->SetActive(true);
  root->BringToFront();
}

void SetLoginPasswordPopup::Close() {
  // Closing does not withdraw a request that is already on its way.
  waiting = false;
  if (root) root->SetActive(false);
}

std::string_view SetLoginPasswordPopup::FindProblem() const {
  const std::string& password = pwdInput->Text();
  const size_t length = TextLength(password);
  if (changeMode && oldPwdInput->Text().empty()) return "请输入原密码";
  // Characters are counted, and both 6 and 32 are accepted.
  if (length < kShortestPassword || length > kLongestPassword) return "新密码长度需为 6~32 位";
  if (confirmInput->Text() != password) return "两次输入的新密码不一致";
  if (changeMode && password == oldPwdInput->Text()) return "新密码不能与原密码相同";
  if (!NetMngr::G_NetMngr || !Constants::socketConnected) return "网络未连接";
  return {};
}

void SetLoginPasswordPopup::OnSubmit() {
  if (const std::string_view problem = FindProblem(); !problem.empty()) return ShowTip(problem);
  ShowTip("提交中…");
  waiting = true;
  waitTimer = kReplyTimeout;
  const std::string oldPassword = changeMode ? oldPwdInput->Text() : "";
  // Only a request that went out is queued, or later replies would be paired with the wrong
  // password.
  if (NetMngr::Send("g/QDSetPassword", {pwdInput->Text(), oldPassword})) {
    unanswered.push_back(pwdInput->Text());
  }
  LogInfo("[SetLoginPassword] send g/QDSetPassword change={}", changeMode ? "True" : "False");
}

void SetLoginPasswordPopup::ApplyResult(const Reply& reply) {
  waiting = false;
  std::string password;
  // A failed reply uses up its entry as well. If "A" timed out and "B" was sent after it, the
  // first reply takes "A" and leaves "B" for the next.
  if (!unanswered.empty()) {
    password = std::move(unanswered.front());
    unanswered.pop_front();
  }
  if (!reply.Has("success")) return ShowTip("服务器无响应，请确认已重启服务端");
  if (!reply.Succeeded() && !reply.Is("success", "True") && !reply.Is("success", "true")) {
    return ShowTip(reply.MessageOr("操作失败", NoMessage::Blank));
  }
  // The queue is empty after a lost connection, and then there is no password to remember.
  if (!password.empty()) RememberPassword(std::move(password));
  Platform::Preferences().SetInt("hasPassword", 1);
  Platform::Preferences().SetInt("needSetPasswordTip", 0);
  Close();
  // changeMode still tells which form was shown, as only the next Show reads the new flag.
  PopupCommon::ShowReply(reply, changeMode ? "密码修改成功" : "密码设置成功", NoMessage::Blank);
}

void SetLoginPasswordPopup::ShowTip(std::string_view text) {
  if (tip) tip->SetText(text);
}

}  // namespace quorvel
