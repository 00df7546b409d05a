#include "personal/profile/select_sex_popup.h"

#include "core/net/net_mngr.h"

namespace quorvel {

QUORVEL_COMPONENT(SelectSexPopup);

void SelectSexPopup::OnCreate() {
  OnTap("man", [] { NetMngr::Send("g/QDModifierSex", {"1"}); });
  OnTap("woman", [] { NetMngr::Send("g/QDModifierSex", {"0"}); });
  OnTap("cancel", &BasePlane::Close);
  OnTap("mask", &BasePlane::Close);
}

}  // namespace quorvel
