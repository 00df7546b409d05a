#include "table/shell/popup_topleft_panel.h"

#include "core/net/net_mngr.h"
#include "table/buy_in/myjifeipai.h"
#include "table/game_ui_manager.h"
#include "table/shell/feature_panels.h"

namespace quorvel {
namespace {

Ref<GameUIManager> Screen() { return GameUIManager::GetSingleton(); }

}  // namespace

QUORVEL_COMPONENT(PopupTopleftPanel);

void PopupTopleftPanel::OnCreate() {
  OnTap("bg", [this] { SetActive(false); });
  // The reply may ask first, and hides the menu.
  OnTap("bg/weiguan", [] { NetMngr::Send("g/VMDesktopPlayerCanObRequest"); });
  AddEntry("bg/tuichu", [] { NetMngr::Send("g/VMDesktopPlayerLeaveRequest"); });
  AddEntry("bg/liuzhuo", [] { NetMngr::Send("g/startUpKeeySeat"); });
  AddEntry("bg/tuoguan", [] { NetMngr::Send("g/tuoGuan", {true}); });
  AddEntry("bg/paiju", [] { FeaturePanels::showMatchInfo(); });
  AddEntry("bg/setting", [] { FeaturePanels::showRoomSettings(); });
  AddEntry("bg/rule", [] { FeaturePanels::showInsuranceRules(); });
  AddEntry("bg/buchong", [] { Screen()->_mjifenpai->Open(myjifeipai::kTopUp); });
}

void PopupTopleftPanel::AddEntry(std::string_view path, std::function<void()> action) {
  OnTap(path, [this, action = std::move(action)] {
    SetActive(false);
    action();
  });
}

}  // namespace quorvel
