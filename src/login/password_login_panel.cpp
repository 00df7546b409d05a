#include "login/password_login_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/login_session.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "login/google_login.h"
#include "login/login_requests.h"

namespace quorvel {
namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 32;

struct Mode {
  const char* mainCaption;
  const char* otherModeCaption;
  const char* accountHint;
  const char* passwordHint;
  bool accountIsNumber;
  int accountLimit;
};

constexpr Mode kLoginMode{"登录", "注册新账号", "账号 / 用户ID", "请输入密码", true, 12};
constexpr Mode kRegisterMode{"注册并登录", "返回登录", "设置账号 / 昵称", "设置密码", false, 32};

std::string StoredUserId() { return Platform::Preferences().GetString(LoginSession::PrefsUserId); }

void SetButtonLabel(const Ref<Node>& button, std::string_view caption) {
  button->Child<Label>("Label")->SetText(caption);
}

void SetPlaceholder(const Ref<InputField>& field, std::string_view hint) {
  field->Placeholder()->SetText(hint);
}

}  // namespace

void PasswordLoginPanel::OnCreate() {
  phoneNumber = Child<InputField>("InputPhoneNumber");
  password = Child<InputField>("InputVerificationCode");
  loginOn = Child<Button>("BtnLoginOn");
  text = Child<Label>("Text");
  phoneNumber->SetText(StoredUserId());

  OnTap("Back", &PasswordLoginPanel::GoBack);
  OnTap("BtnLoginOn", &PasswordLoginPanel::Submit);
  OnTap("BtnRegister", &PasswordLoginPanel::ToggleRegisterMode);
  OnTap("BtnGoogleLogin", &PasswordLoginPanel::StartGoogleLogin);
  OnTap("BtnAppleLogin", [this] { ShowLoginTip("Apple 登录暂未开通"); });
  OnTap("BtnLineLogin", [this] { ShowLoginTip("LINE 登录暂未开通"); });
  phoneNumber->onSubmit.Connect(this, [this] { password->Focus(); });
  password->onSubmit.Connect(this, [this] {
    if (loginOn->CanInteract()) Submit();
  });
}

void PasswordLoginPanel::SetLoginSwitches(const LoginSwitches& newSwitches) {
  switches = newSwitches;
  loginOn->SetInteractable(isRegisterMode ? switches.registerEnabled : switches.accountEnabled);
  Child("BtnRegister")->SetActive(switches.registerEnabled);
  Child("BtnGoogleLogin")->SetActive(switches.googleEnabled);
  Child("BtnAppleLogin")->SetActive(switches.appleEnabled);
  Child("BtnLineLogin")->SetActive(switches.lineEnabled);
}

void PasswordLoginPanel::ToggleRegisterMode() {
  isRegisterMode = !isRegisterMode;
  const Mode& mode = isRegisterMode ? kRegisterMode : kLoginMode;
  SetButtonLabel(loginOn->node, mode.mainCaption);
  SetButtonLabel(Child("BtnRegister"), mode.otherModeCaption);
  SetPlaceholder(phoneNumber, mode.accountHint);
  SetPlaceholder(password, mode.passwordHint);
  phoneNumber->SetDigitsOnly(mode.accountIsNumber);
  phoneNumber->SetLimit(mode.accountLimit);
  phoneNumber->SetText("");
  password->SetText("");
  text->SetText("");
  SetLoginSwitches(switches);
}

void PasswordLoginPanel::GoBack() {
  if (isRegisterMode) return ToggleRegisterMode();
  Close();
  phoneNumber->SetText(StoredUserId());
  password->SetText("");
}

void PasswordLoginPanel::Submit() {
  text->SetText("");
  if (!NetMngr::G_NetMngr) {
    return ShowLoginTip("网络未初始化：请停止后直接点 Play（已强制从 First 进入）");
  }
  if (!Constants::socketConnected) return ShowLoginTip(kNotConnectedTip);
  isRegisterMode ? Register() : LogIn();
}

void PasswordLoginPanel::LogIn() {
  if (phoneNumber->Text().empty() || password->Text().empty()) {
    return ShowLoginTip("请输入账号和密码");
  }
  LoginSession::Remember(phoneNumber->Text(), password->Text());
  if (!SendLogin()) return ShowLoginTip(kNotConnectedTip);
  text->SetText("登录中...");
}

void PasswordLoginPanel::Register() {
  const std::string account = Trim(phoneNumber->Text());
  const std::string secret = Trim(password->Text());
  if (account.empty() || secret.empty()) return ShowLoginTip("请设置账号和密码");
  if (TextLength(secret) < kShortestPassword || TextLength(secret) > kLongestPassword) {
    return ShowLoginTip("密码长度须为 6-32 位");
  }
  if (!SendIfAble("a/QDRegister", {account, secret})) return ShowLoginTip(kNotConnectedTip);
  text->SetText("注册中...");
}

void PasswordLoginPanel::OnRegisterFinished(const Reply& reply) {
  if (!reply.Has("success")) return ShowLoginTip("注册失败，请重试");
  if (!reply.Succeeded()) return ShowLoginTip(reply.MessageOr("注册失败", NoMessage::Absent));

  const std::string id = reply.TextOr("id");
  const std::string message = reply.MessageOr("注册成功", NoMessage::Absent);
  ShowLoginTip(id.empty() ? message : fmt::format("{}，您的用户ID是：{}，请牢记", message, id));
  password->SetText("");
  if (isRegisterMode) ToggleRegisterMode();
  if (!id.empty()) phoneNumber->SetText(id);
}

void PasswordLoginPanel::StartGoogleLogin() {
  text->SetText("正在打开谷歌登录…");
  if (!GoogleLogin::Instance) {
    Stage::Get().SceneLayer()->AddChild("GoogleLogin")->Add<GoogleLogin>();
  }
  GoogleLogin::Instance->StartGoogleLogin(
      {this, [this](std::string_view progress) { text->SetText(progress); }});
}

void PasswordLoginPanel::ShowLoginTip(std::string_view message) {
  text->SetText(message);
  if (PopupCommon::mng) PopupCommon::Show(message);
  LogWarning("[Login] {}", message);
}

}  // namespace quorvel
