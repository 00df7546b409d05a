#include "login/select_login_panel.h"

#include "core/shell/planes/plane_manager.h"
#include "engine/anim/tween.h"
#include "login/login_manager.h"
#include "login/password_login_panel.h"

namespace quorvel {
namespace {

constexpr double kPauseSeconds = 0.5;
constexpr float kRiseSeconds = 2;
constexpr float kRaisedY = 280;

}  // namespace

void SelectLoginPanel::OnCreate() { OnTap("Reopen", &SelectLoginPanel::ShowAccountScreen); }

void SelectLoginPanel::OnStart() {
  After(kPauseSeconds, [this] { RaiseIcon(); });
}

void SelectLoginPanel::RaiseIcon() {
  tween::MoveY(Child("Icon"), kRaisedY, kRiseSeconds).OnComplete(this, [this] {
    ShowAccountScreen();
    After(Navigator()->topPlaneMoveTime, [this] { Child("Reopen")->SetActive(true); });
  });
}

void SelectLoginPanel::ShowAccountScreen() {
  Navigator()->AddTopPlane(LoginManager::GetSingleton()->passwordLoginPanel);
}

}  // namespace quorvel
