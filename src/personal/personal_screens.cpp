// The hall root's share of the profile, settings and services screens.
#include "personal/personal_screens.h"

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

void FindPersonalScreens(HallManager& hall) {
  const Ref<Node>& top = hall.containerTop;
  hall.personalCenterBottomPanel =
      hall.containerBottom->Child<PersonalCenterBottomPanel>("PeronalCenterBottomPanel");
  hall.personalInfoTopPanel = top->Child<PersonalInfoTopPanel>("PersonalInfoTopPanel");
  hall.nameTopPanel = top->Child<NameTopPanel>("NameTopPanel");
  hall.signatureTopPanel = top->Child<SignatureTopPanel>("SignatureTopPanel");
  hall.selectSexPopup = top->Child<SelectSexPopup>("SelectSexPopup");
  hall.selectPhotoPopup = top->Child<SelectPhotoPopup>("SelectPhotoPopup");
  hall.servicesTopPanel = top->Child<ServicesTopPanel>("ServicesTopPanel");
  hall.settingTopPanel = top->Child<SettingTopPanel>("SettingTopPanel");
  hall.aboutOurTopPanel = top->Child<AboutOurTopPanel>("AboutOurTopPanel");
  hall.agreementTopPanel = top->Child<AgreementTopPanel>("AgreementTopPanel");
}

void OpenSystemHeadPicker(HallManager& hall, int mode) {
  hall.selectPhotoPopup->SetMode(mode);
  hall.planeManager->AddSidePlane(hall.selectPhotoPopup, hall.containerTop,
                                  SidePlaneDirection::BOTTOM, kPickerHeight);
}

}  // namespace quorvel
