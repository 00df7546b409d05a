#include "clubs/forms/club_edit_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/detail/club_info_top_panel.h"
#include "clubs/tags/club_tag_display.h"
#include "core/net/net_mngr.h"
#include "device/pictures/built_in_heads.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "hall/hall_manager.h"
#include "uikit/style/shown_text.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubEditTopPanel);

ClubEditTopPanel::ClubEditTopPanel()
    : ClubForm(AddClubTipTopPanel::editTag, HeadPicker::ClubEdit) {}

void ClubEditTopPanel::OnCreate() {
  jianJieInput = node->FindDeep("jianJie")->Get<InputField>();
  ClubForm::OnCreate();
}

void ClubEditTopPanel::OnAddStart() {
  ClubForm::OnAddStart();
  const ClubInfoTopPanel& detail = *ClubManager::clubManager->clubInfoTopPanel;
  // A picture of the club's own is kept, and sent back, unless the user picks an icon.
  const int icon = ClubHeads::ParseIndex(detail.clubIconUrl);
  if (icon == 0 && !detail.clubIconUrl.empty()) {
    ShowIcon(detail.clubIconUrl);
  } else {
    ApplySystemHead(icon);
  }
  clubNameInput->SetText(TextShownOn(detail.clubName));
  seaContacts.telegram->SetText(detail.telegramContact);
  seaContacts.line->SetText(detail.lineContact);
  seaContacts.whatsapp->SetText(detail.whatsappContact);
  jianJieInput->SetText(TextShownOn(detail.clubjianjie));
}

void ClubEditTopPanel::OnAddComplete() {
  NetMngr::Send("c/setClubTag", {ClubManager::CurrentClubId(), "1"});
}

void ClubEditTopPanel::OnClosed() { ClubManager::SendForClub("c/getClubInfo"); }

void ClubEditTopPanel::SetClubTagCallBack(const Reply& reply) {
  AddChips(ClubTagDisplay::Split(reply.TextOr("tag")));
}

void ClubEditTopPanel::SendProfile() {
  Arguments arguments{ClubManager::CurrentClubId()};
  AppendProfile(arguments);
  arguments.Add(jianJieInput->Text());
  NetMngr::Send("c/fixClubInfo", arguments);
}

}  // namespace quorvel
