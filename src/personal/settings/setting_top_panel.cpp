/*
 * Runs the settings page: switches, version check, password dialog, links to other panels and
 * logout. OnCreate does all the wiring. Switches write straight to the shared flags and the
 * preferences, while the version check and logout go to the server. The version reply comes back
 * through a signal of the login's message manager to CheckVersionFinished.
 */
#include "personal/settings/setting_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/tip.h"
#include "core/shell/static_data.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/widgets.h"
#include "hall/hall_manager.h"
#include "login/message_manager_login.h"
#include "personal/settings/about_our_top_panel.h"
#include "personal/settings/agreement_top_panel.h"
#include "personal/settings/set_login_password_popup.h"

namespace quorvel {
namespace {

// Leaves time to read the tip before the game closes.
constexpr double kQuitDelay = 1;

void Quit() { Engine::Get().Quit(); }

}  // namespace

QUORVEL_COMPONENT(SettingTopPanel);

void SettingTopPanel::OnCreate() {
  // Has to be found first, because RefreshPasswordLabel writes to it.
  setPasswordLabel = Child<Label>("Links/setPassword/Label");
  RefreshPasswordLabel();
  Child<Label>("Links/CheckVersion/Value")->SetText("v " + StaticData::version);

  // The hall's root has already read the stored switches into these flags.
  BindSwitch("Switches/Audio", "isMusic", StaticData::isMusic);
  BindSwitch("Switches/Shake", "isVibrate", StaticData::isVibrate);
  BindSwitch("Switches/Inform", "isInform", StaticData::isinform);

  OnTap("TitleBar/Back", &BasePlane::Close);
  OnTap("Links/CheckVersion", [] { NetMngr::Send("a/QDCheckVersion", {StaticData::version, 0}); });
  OnTap("Links/setPassword", SetLoginPasswordPopup::Show);
  OnTap("Links/AboutOur",
        [this] { Navigator()->AddTopPlane(HallManager::singleton->aboutOurTopPanel); });
  OnTap("Links/agreement",
        [this] { Navigator()->AddTopPlane(HallManager::singleton->agreementTopPanel); });
  OnTap("quit", [] { NetMngr::Send("a/quitLogin"); });
  MessageManagerLogin::onVersionCheckedElsewhere.Connect(this,
                                                         &SettingTopPanel::CheckVersionFinished);
}

void SettingTopPanel::BindSwitch(std::string_view row, const char* key, bool& flag) {
  const Ref<Toggle> toggle = Child(row)->Child<Toggle>("Switch");
  // Showing the stored state is not a change by the user, so it raises no event.
  toggle->SetOnSilently(flag);
  // The flag is held by reference and must outlive the switch; the static members passed above do.
  toggle->onChanged.Connect(this, [key, &flag](bool on) {
    flag = on;
    // Stored as 1 or 0.
    Platform::Preferences().SetInt(key, on);
  });
}

void SettingTopPanel::RefreshPasswordLabel() {
  // The password popup sets the same preference after a success.
  const bool hasPassword = Platform::Preferences().GetInt("hasPassword") == 1;
  setPasswordLabel->SetText(hasPassword ? "修改登录密码" : "设置登录密码");
}

void SettingTopPanel::CheckVersionFinished(const Reply& reply) {
  // "1" means that a newer version exists, and the game quits. "2" means up to date, and anything
  // else counts as a failed check.
  if (reply.Is("success", "1")) {
    Tip::Show("不是最新版本!");
    After(kQuitDelay, Quit);
  } else {
    Tip::Show(reply.Is("success", "2") ? "当前版本是最新版本!" : "检查版本失败!");
  }
}

}  // namespace quorvel
