#include "clubs/club_manager.h"

#include "clubs/main/club_panel.h"
#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "hall/games/screen_match.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubManager);

std::string ClubManager::CurrentClubId() { return clubManager->clubPanel->clubId; }

void ClubManager::SendForClub(std::string_view route) { NetMngr::Send(route, {CurrentClubId()}); }

void ClubManager::Open(Ref<BasePlane> screen) {
  clubManager->planeManager->AddTopPlane(std::move(screen));
}

void ClubManager::Show(std::string_view message) { clubManager->commonPopup->ShowView(message); }

void ClubManager::Confirm(std::string_view question, Ref<Object> owner, std::function<void()> onOk,
                          std::function<void()> onCancel) {
  clubManager->commonPopup->ShowView(question, {.showCancel = true,
                                                .sureCallback = {owner, std::move(onOk)},
                                                .cancelCallback = {owner, std::move(onCancel)}});
}

void ClubManager::OnCreate() {
  clubManager = this;
  containerBottom = Child("ContainerBottom");
  containerTop = Child("ContainerTop");
  containerPopup = Child("ContainerPopup");
  planeManager = node->Get<PlaneManager>();
  screenMatch = containerPopup->Child<ScreenMatch>("ScreenMatch");
  commonPopup = containerPopup->Child<PopupCommon>("CommonPopup");

  clubPanel = containerBottom->Child<ClubPanel>("ClubBottomPanel/ClubPanel");

  // FindFormScreens();
}

}  // namespace quorvel
