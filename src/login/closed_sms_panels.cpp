#include "login/closed_sms_panels.h"

#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"

namespace quorvel {

void ClosedSmsPanel::OnCreate() {
  SetActive(false);
  OnTap("Back", &ClosedSmsPanel::Close);
}

void ClosedSmsPanel::OnAddComplete() {
  PopupCommon::Show(notice, this, [this] { Close(); });
}

void SetPasswordPanel::CloseAfterReset() {
  if (!IsOnTop()) return;
  Close();
  if (const Ref<BasePlane> beneath = Navigator()->TopPlane()) beneath->Close();
}

}  // namespace quorvel
