#include "clubs/club_manager.h"

#include "clubs/detail/club_info_top_panel.h"
#include "clubs/detail/diss_club_popup.h"
#include "clubs/detail/test_club.h"
#include "clubs/editors/club_update_top_panel.h"
#include "clubs/editors/create_gong_gao_top_panel.h"
#include "clubs/editors/welcome_member_top_panel.h"
#include "clubs/forms/club_create_top_panel.h"
#include "clubs/forms/club_edit_top_panel.h"
#include "clubs/gifts/send_meber_diamond_top_panel.h"
#include "clubs/lists/club_list_panel.h"
#include "clubs/lists/hot_club_top_panel.h"
#include "clubs/lists/my_club_panel.h"
#include "clubs/main/club_panel.h"
#include "clubs/members/add_club_manager_tip_popup.h"
#include "clubs/members/club_member2_top_panel.h"
#include "clubs/members/club_member_info_top_panel.h"
#include "clubs/members/club_member_top_panel.h"
#include "clubs/members/screen_member_popup.h"
#include "clubs/members/set_club_manager_top_panel.h"
#include "clubs/share/erweima_share_popup.h"
#include "clubs/share/erweima_top_panel.h"
#include "core/config/settings.h"
#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"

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
  commonPopup = containerPopup->Child<PopupCommon>("CommonPopup");
  FindScreens();
  FindFormScreens();

  if (Settings::Current().developer.sampleKeys) node->Add<TestClub>();
}

void ClubManager::FindScreens() {
  clubListPanel = containerBottom->Child<ClubListPanel>("ClubBottomPanel/ClubListPanel");
  myClubPanel = containerBottom->Child<MyClubPanel>("ClubBottomPanel/MyClubPanel");
  clubPanel = containerBottom->Child<ClubPanel>("ClubBottomPanel/ClubPanel");

  hotClubTopPanel = containerTop->Child<HotClubTopPanel>("HotClubTopPanel");
  clubInfoTopPanel = containerTop->Child<ClubInfoTopPanel>("ClubInfoTopPanel");
  clubMemberTopPanel = containerTop->Child<ClubMemberTopPanel>("ClubMemberTopPanel");
  clubMember2TopPanel = containerTop->Child<ClubMember2TopPanel>("ClubMember2TopPanel");
  clubMemberInfoTopPanel = containerTop->Child<ClubMemberInfoTopPanel>("ClubMemberInfoTopPanel");
  setClubManagerTopPanel = containerTop->Child<SetClubManagerTopPanel>("SetClubManagerTopPanel");
  sendMeberDiamondTopPanel =
      containerTop->Child<SendMeberDiamondTopPanel>("SendMeberDiamondTopPanel");
  erweimaPanel = containerTop->Child<erweimaTopPanel>("erweimaTopPanel");

  dissClubPopup = containerPopup->Child<DissClubPopup>("DissClub");
  screenMemberPopup = containerPopup->Child<ScreenMemberPopup>("ScreenMember");
  addClubManagerTipPopup = containerPopup->Child<AddClubManagerTipPopup>("AddClubManagerTip");
  erweimaPopup = containerPopup->Child<erweimaSharePopup>("erweimaShare");
}

void ClubManager::FindFormScreens() {
  clubCreateTopPanel = containerTop->Child<ClubCreateTopPanel>("ClubCreateTopPanel");
  clubEditTopPanel = containerTop->Child<ClubEditTopPanel>("ClubEditTopPanel");
  addClubTipTopPanel = containerTop->Child<AddClubTipTopPanel>("AddClubTipTopPanel");
  createGongGaoTopPanel = containerTop->Child<CreateGongGaoTopPanel>("CreateGongGaoTopPanel");
  welcomeMemberTopPanel = containerTop->Child<WelcomeMemberTopPanel>("WelcomeMemberTopPanel");
  clubUpdateTopPanel = containerTop->Child<ClubUpdateTopPanel>("ClubUpdateTopPanel");
}

void ClubManager::CloseDetailScreens() {
  const Ref<BasePlane> screens[] = {clubInfoTopPanel, clubMemberTopPanel, clubMember2TopPanel,
                                    clubMemberInfoTopPanel, setClubManagerTopPanel};
  for (const Ref<BasePlane>& screen : screens) {
    if (!screen->IsOnTop()) planeManager->RemovePlaneFromStack(screen);
  }
  for (const Ref<BasePlane>& screen : screens) screen->Close();
}

}  // namespace quorvel
