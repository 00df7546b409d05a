#include "personal/profile/personal_info_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "device/pictures/game_tools.h"
#include "engine/base/strings.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "hall/hall_manager.h"
#include "personal/profile/name_top_panel.h"
#include "personal/profile/select_photo_popup.h"
#include "personal/profile/select_sex_popup.h"
#include "personal/profile/signature_top_panel.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {
namespace {

constexpr size_t kShownSignatureLength = 16;
constexpr float kSexSheetHeight = 350;

// It lies over everything in the row, and so takes all of its taps.
Ref<Button> EnsureRowOverlay(const Ref<Node>& row) {
  Ref<Button> overlay = Build(row, "RowHit").AsButton(kClear);
  overlay->SetShowsFeedback(false);
  return overlay;
}

void EditHead(HallManager& hall) { hall.OpenSystemHeadPicker(SelectPhotoPopup::Player); }

void EditName(HallManager& hall) {
  if (!hall.nameTopPanel) return PopupCommon::Show("改名界面未就绪");
  hall.planeManager->AddTopPlane(hall.nameTopPanel);
}

void EditSex(HallManager& hall) {
  hall.planeManager->AddSidePlane(hall.selectSexPopup, hall.containerTop,
                                  SidePlaneDirection::BOTTOM, kSexSheetHeight);
}

void EditSignature(HallManager& hall) { hall.planeManager->AddTopPlane(hall.signatureTopPanel); }

}  // namespace

QUORVEL_COMPONENT(PersonalInfoTopPanel);

void PersonalInfoTopPanel::OnCreate() {
  rawImage = Child<CircleImage>("Card/Head/Icon");
  nameText = Child<Label>("Card/Name/Value");
  idText = Child<Label>("Card/ID/Value");
  sexText = Child<Label>("Card/Sex/Value");
  signatureText = Child<Label>("Card/Signature/Value");
  OnTap("TitleBar/Back", &BasePlane::Close);
  WireFullRowClick("Card/Head", EditHead);
  WireFullRowClick("Card/Name", EditName);
  WireFullRowClick("Card/Sex", EditSex);
  WireFullRowClick("Card/Signature", EditSignature);
}

void PersonalInfoTopPanel::WireFullRowClick(std::string_view row, void (*opener)(HallManager&)) {
  EnsureRowOverlay(Child(row))->onClick.Connect(this, [opener] {
    opener(*HallManager::GetSingleton());
  });
}

void PersonalInfoTopPanel::OnAddStart() {
  SetData(StaticData::url, StaticData::username, StaticData::ID, StaticData::sex,
          StaticData::signature);
}

// The edits reach the tab below, and StaticData, with a fresh record.
void PersonalInfoTopPanel::OnRemoveComplete() { NetMngr::Send("g/QDGetPlayerInfo"); }

void PersonalInfoTopPanel::SetData(std::string url, std::string_view name, std::string_view id,
                                   std::string_view sex, std::string_view signature) {
  LoadHead(std::move(url));
  SetName(name);
  idText->SetText(id);
  SetSex(sex);
  SetSignature(signature);
}

void PersonalInfoTopPanel::LoadHead(std::string url) {
  headLoad.Stop();
  headLoad = GameTools::GetTextureFromNet(this, std::move(url),
                                          [this](const Sprite& head) { SetIcon(head); });
}

void PersonalInfoTopPanel::SetIcon(const Sprite& picture) { rawImage->SetSprite(picture); }

void PersonalInfoTopPanel::SetName(std::string_view name) { nameText->SetText(name); }

void PersonalInfoTopPanel::SetSex(std::string_view sex) {
  sexText->SetText(sex == "1" ? "男" : "女");
}

void PersonalInfoTopPanel::SetSignature(std::string_view signature) {
  if (TextLength(signature) < kShownSignatureLength) return signatureText->SetText(signature);
  signatureText->SetText(CutText(signature, kShownSignatureLength) + "......");
}

}  // namespace quorvel
