#include "hall/hall_manager.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "engine/platform/platform.h"
#include "engine/ui/toggle.h"
#include "hall/create/create_game_popup.h"
#include "hall/games/hall_bottom_panel.h"
#include "hall/games/kuaisupaiju_panel.h"
#include "uikit/style/legacy_shell_copy.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

enum Tab { kGamesTab, kClubsTab, kQuickGameTab, kMessagesTab, kPersonalTab };

constexpr float kSlideTime = 0.4f;

void LoadSwitch(std::string_view key, bool& value) {
  const Preferences& preferences = Platform::Preferences();
  if (preferences.HasKey(key)) value = preferences.GetInt(key) == 1;
}

}  // namespace

QUORVEL_COMPONENT(HallManager);

void HallManager::OnCreate() {
  singleton = this;
  Platform::Display().KeepAwake(true);
  containerBottom = Child("ContainerBottom");
  containerTop = Child("ContainerTop");
  containerPopup = Child("ContainerPopup");
  bottomToggleGroup = Child<ToggleGroup>("BottomToggleGroup");

  FindGameScreens();

  FindRecordScreens();

  FindPersonalScreens();

  FindShopScreens();

  planeManager = node->Get<PlaneManager>();
  planeManager->Init(containerBottom, containerTop);
  planeManager->topPlaneMoveTime = planeManager->sidePlaneMoveTime = kSlideTime;
  planeManager->movePosition = 2;

  LoadSwitch("isMusic", StaticData::isMusic);
  LoadSwitch("isVibrate", StaticData::isVibrate);
  LoadSwitch("isInform", StaticData::isinform);

  Waitting::SafeHide();
  NetMngr::TrySend("g/QDGetUpdatePar", {"4"});
  UiTextCompat::FixRoot(node);
  LegacyShellCopy::FixHall(node);
}

void HallManager::FindGameScreens() {
  hallBottomPanel = containerBottom->Child<HallBottomPanel>("HallBottomPanel");
  kuaisupaijuPanel = containerBottom->Child<KuaisupaijuPanel>("kuaisupaijuPanel");
  createGamePopup = containerPopup->Child<CreateGamePopup>("CreateGamePopup");
}

void HallManager::OnStart() {
  ShowTab(kGamesTab);
  if (PopupCommon::mng) PopupCommon::mng->SetActive(false);
  bottomToggleGroup->onSelected.Connect(this, &HallManager::ShowTab);

  if (!StaticData::isGameOverShowPanel.empty()) OpenFinishedGame();

  if (!StaticData::clubId.empty()) ReopenClub();
}

void HallManager::ShowTab(int tab) {
  const auto show = [this](std::string_view name) {
    planeManager->ShowBottomPlane(containerBottom->Find<BasePlane>(name));
  };
  switch (tab) {
    case kGamesTab:
      return show("HallBottomPanel");
    case kClubsTab:
      return ShowClubsTab();
    case kQuickGameTab:
      return show("kuaisupaijuPanel");
    case kMessagesTab:
      return show("NoticeListBottomPanel");
    case kPersonalTab:
      return show("PeronalCenterBottomPanel");
  }
}

}  // namespace quorvel
