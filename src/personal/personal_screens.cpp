// The hall root's share of the profile, settings and services screens.
#include "core/shell/planes/plane_manager.h"
#include "hall/hall_manager.h"
#include "personal/centre/personal_center_bottom_panel.h"
#include "personal/profile/name_top_panel.h"
#include "personal/profile/personal_info_top_panel.h"
#include "personal/profile/select_photo_popup.h"
#include "personal/profile/select_sex_popup.h"
#include "personal/profile/signature_top_panel.h"
#include "personal/services/services_top_panel.h"
#include "personal/settings/about_our_top_panel.h"
#include "personal/settings/agreement_top_panel.h"
#include "personal/settings/setting_top_panel.h"

namespace quorvel {
namespace {

constexpr float kPickerHeight = 760;

}  // namespace

void HallManager::FindPersonalScreens() {
  personalCenterBottomPanel =
      containerBottom->Child<PersonalCenterBottomPanel>("PeronalCenterBottomPanel");
  personalInfoTopPanel = containerTop->Child<PersonalInfoTopPanel>("PersonalInfoTopPanel");
  nameTopPanel = containerTop->Child<NameTopPanel>("NameTopPanel");
  signatureTopPanel = containerTop->Child<SignatureTopPanel>("SignatureTopPanel");
  selectSexPopup = containerTop->Child<SelectSexPopup>("SelectSexPopup");
  selectPhotoPopup = containerTop->Child<SelectPhotoPopup>("SelectPhotoPopup");
  servicesTopPanel = containerTop->Child<ServicesTopPanel>("ServicesTopPanel");
  settingTopPanel = containerTop->Child<SettingTopPanel>("SettingTopPanel");
  aboutOurTopPanel = containerTop->Child<AboutOurTopPanel>("AboutOurTopPanel");
  agreementTopPanel = containerTop->Child<AgreementTopPanel>("AgreementTopPanel");
}

void HallManager::OpenSystemHeadPicker(int mode) {
  selectPhotoPopup->SetMode(mode);
  planeManager->AddSidePlane(selectPhotoPopup, containerTop, SidePlaneDirection::BOTTOM,
                             kPickerHeight);
}

}  // namespace quorvel
