#include "hall/hall_manager.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "device/pictures/pictures_ahead.h"
#include "device/pictures/table_felt.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/template/blueprint.h"
#include "engine/ui/toggle.h"
#include "hall/create/create_game_popup.h"
#include "hall/games/hall_bottom_panel.h"
#include "hall/games/kuaisupaiju_panel.h"
#include "hall/games/screen_match.h"
#include "uikit/style/legacy_shell_copy.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

enum Tab { kGamesTab, kClubsTab, kQuickGameTab, kMessagesTab, kPersonalTab, kTabCount };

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
  for (const Feature<HallManager>& feature : features) {
    if (feature.findScreens) feature.findScreens(*this);
  }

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
  screenMatch = containerPopup->Child<ScreenMatch>("ScreenMatch");
}

void HallManager::PrepareAhead() {
  static constexpr const char* kFirstPagePictures[] = {
      "icons/games",  "icons/club",  "icons/quick",   "icons/message",   "icons/me",
      "icons/blinds", "icons/clock", "icons/filter",  "icons/insurance", "img/gtype_0",
      "img/gtype_1",  "img/gtype_2", "common/avatar",
  };
  Engine::Get().DoAhead([] { LoadBlueprint("hall/main"); });
  PreparePicturesAhead(kFirstPagePictures);
  PrepareAvatarsAhead();
  // A table can follow the hall at once.
  TableFelt::PrepareTableAhead();
}

void HallManager::OnStart() {
  ShowTab(kGamesTab);
  if (PopupCommon::mng) PopupCommon::mng->SetActive(false);
  if (std::ssize(bottomToggleGroup->Toggles()) < kTabCount) {
    LogWarning("HallManager: BottomToggleGroup 数量不足，底部页签未绑定");
  } else {
    bottomToggleGroup->onSelected.Connect(this, &HallManager::ShowTab);
  }

  if (!StaticData::isGameOverShowPanel.empty()) openFinishedGame(*this);
  if (!StaticData::clubId.empty()) reopenClub(*this);
}

void HallManager::OpenSystemHeadPicker(int mode) { openHeadPicker(*this, mode); }

void HallManager::ShowTab(int tab) {
  // Left open under another tab, a club would go on taking the swipes and the back key.
  if (PlaneManager::closeClubScreen) PlaneManager::closeClubScreen();
  switch (tab) {
    case kGamesTab:
      return planeManager->ShowBottomPlane(hallBottomPanel);
    case kClubsTab:
      return showClubsTab();
    case kQuickGameTab:
      return planeManager->ShowBottomPlane(kuaisupaijuPanel);
    // These two screens' folders lie above this one, so they are taken as planes, by name.
    case kMessagesTab:
      return planeManager->ShowBottomPlane(
          containerBottom->Child<BasePlane>("NoticeListBottomPanel"));
    case kPersonalTab:
      return planeManager->ShowBottomPlane(
          containerBottom->Child<BasePlane>("PeronalCenterBottomPanel"));
  }
}

}  // namespace quorvel
