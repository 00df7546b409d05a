#include "table/game_ui_manager.h"

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "device/status/show_bar.h"
#include "engine/platform/platform.h"
#include "records/messages/pai_msg_top_panel.h"
#include "table/replay/popup_replay.h"
#include "table/shell/controlbtns.h"
#include "uikit/style/legacy_shell_copy.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr float kPlaneSlideSeconds = 0.4f;

}  // namespace

QUORVEL_COMPONENT(GameUIManager);

void GameUIManager::OnCreate() {
  if (!_instance) _instance = this;

  containerBottom = Child("ContainerBottom");
  containerTop = Child("ContainerTop");
  planeManager = node->Get<PlaneManager>();
  planeManager->Init(containerBottom, containerTop);
  planeManager->topPlaneMoveTime = planeManager->sidePlaneMoveTime = kPlaneSlideSeconds;
  planeManager->movePosition = 2;

  // The felt.
  FindRoomLabels();
  FindPots();
  popupReplay = Child<PopupReplay>("PopupReplay");

  // The action bar, the buy-in and the button bar.
  FindControls();

  // Screens shared with the hall.
  paiMsgTopPanel = Child<PaiMsgTopPanel>("PaiMsgTopPanel");

  // Insurance, hand review and the side bet, administration, preferences and the side menu, and
  // the shop.
  for (const Feature<GameUIManager>& feature : features) {
    if (feature.findScreens) feature.findScreens(*this);
  }

  Platform::Display().KeepAwake(true);
  UiTextCompat::FixRoot(node);
  LegacyShellCopy::FixGame(node);
}

void GameUIManager::OnStart() {
  Waitting::SafeHide();
  if (StaticData::isReplay) {
    controlbtns->SetActive(false);
    popupReplay->SetActive(true);
    return;
  }

  Waitting::BeginEnterTimeout();
  StartRoutine(SendRoomReadyNextFrame());
  TouchMove::Listen(TouchMove::ActionType::Right, this, [this] { LeftPanel(); });
  ShowBar::SetStatusBarState(ShowBar::States::Hidden);
}

Routine GameUIManager::SendRoomReadyNextFrame() {
  co_await NextFrame();
  NetMngr::TrySend("g/vmSendtoal");
  NetMngr::TrySend("g/QDGetShareConfig");
}

bool GameUIManager::HasSeatLayout() const {
  const Ref<Node>& layout = roomNumSitActivePlayerTrans;
  return layout && layout->IsActive() && layout->ChildCount() > 0;
}

}  // namespace quorvel
