#include "login/login_manager.h"

#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/http/safe_open_url.h"
#include "core/shell/login_session.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "login/closed_sms_panels.h"
#include "login/google_login.h"
#include "login/login_requests.h"
#include "login/password_login_panel.h"
#include "login/select_login_panel.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr double kMissingNetworkPatience = 1.5;
constexpr int kMustUpdate = 1;
constexpr int kUpToDate = 2;

// Only "0" switches off, so a boolean false stays on.
bool GetSwitch(const Reply& reply, std::string_view key) { return !reply.Is(key, "0"); }

}  // namespace

QUORVEL_COMPONENT(LoginManager);

void LoginManager::OnCreate() {
  singleton = this;
  Platform::Display().KeepAwake(true);
  LoginSession::WipeStoredPassword();

  const Ref<Node> bottom = Child("ContainerBottom");
  selectLoginPanel = bottom->Child("SelectLoginPanel")->Add<SelectLoginPanel>();
  passwordLoginPanel = bottom->Child("PasswordLoginPanel")->Add<PasswordLoginPanel>();
  verificationLoginPanel = bottom->Child("VerificationLoginPanel")->Add<VerificationLoginPanel>();
  registerPanel = bottom->Child("RegisterPanel")->Add<RegisterPanel>();
  setPasswordPanel = bottom->Child("SetPasswordPanel")->Add<SetPasswordPanel>();

  planeManager = node->Get<PlaneManager>();
  planeManager->Init(bottom, Child("ContainerTop"));
  planeManager->topPlaneMoveTime = planeManager->sidePlaneMoveTime = kSlideSeconds;
  planeManager->movePosition = 1;
  UiTextCompat::FixRoot(node);
}

void LoginManager::OnStart() {
  planeManager->ShowBottomPlane(selectLoginPanel);
  if (!GoogleLogin::Instance) node->Add<GoogleLogin>();
  // A dialog left open by the last scene goes without running its actions.
  if (PopupCommon::mng) PopupCommon::mng->SetActive(false);
  Waitting::SafeHide();
  After(kMissingNetworkPatience, [this] { ReportMissingNetwork(); });
}

void LoginManager::OnFrame() {
  if (checkUpdate || !Constants::socketConnected) return;
  checkUpdate = SendIfAble("a/QDCheckVersion", {StaticData::version, 0});
  // The session key arrives without a message: try on every frame until it has.
  if (!checkUpdate) WantFrames();
}

void LoginManager::OnDestroy() {
  if (std::exchange(isUpdateQuit, false)) SafeOpenUrl::OpenHttpOrHttps(StaticData::UpdateURL);
}

void LoginManager::ReportMissingNetwork() {
  if (NetMngr::G_NetMngr) return;
  LogError("[LOCAL_DEV] NetMngr 不存在。请 Stop 后直接点 Play（已固定从 First 启动）。");
  if (PopupCommon::mng) PopupCommon::Show("网络未初始化：请停止后重新 Play（入口 First）");
}

void LoginManager::CheckVersionFinished(const Reply& reply) {
  StaticData::UpdateURL = reply.TextOr("url", StaticData::UpdateURL);
  StaticData::isDebug = false;
  passwordLoginPanel->SetLoginSwitches({.registerEnabled = GetSwitch(reply, "registerEnabled"),
                                        .accountEnabled = GetSwitch(reply, "accountLoginEnabled"),
                                        .googleEnabled = GetSwitch(reply, "googleLoginEnabled"),
                                        .appleEnabled = GetSwitch(reply, "appleLoginEnabled"),
                                        .lineEnabled = GetSwitch(reply, "lineLoginEnabled")});

  const int verdict = reply.RequireInt("success");
  if (verdict == kUpToDate && LoginSession::HasMemoryCredentials()) {
    SendLogin();
  } else if (verdict == kMustUpdate) {
    StaticData::UpdateURL = reply.Text("url");  // here it is required
    PopupCommon::Show("请更新版本", this, [this] { QuitForUpdate(); });
  }
}

void LoginManager::QuitForUpdate() {
  isUpdateQuit = true;
  Engine::Get().Quit();
}

}  // namespace quorvel
