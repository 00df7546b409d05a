#include "clubs/detail/diss_club_popup.h"

#include "clubs/club_manager.h"
#include "clubs/detail/club_info_top_panel.h"
#include "clubs/forms/club_edit_top_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(DissClubPopup);

void DissClubPopup::OnCreate() {
  OnTap("EditBtn", [this] {
    ClubManager::Open(ClubManager::clubManager->clubEditTopPanel);
    Close();
  });
  OnTap("QuitBtn", [] { ClubManager::clubManager->clubInfoTopPanel->AskToQuit(); });
  OnTap("DissBtn", [] { ClubManager::clubManager->clubInfoTopPanel->AskToDissolve(); });
  OnTap("CancelBtn", &DissClubPopup::Close);
}

void DissClubPopup::ShowView(Callback<> onComplete) {
  BasePopup::ShowView(std::move(onComplete));
  const ClubRole role = ClubManager::clubManager->clubInfoTopPanel->isMine;
  Child("EditBtn")->SetActive(role != kClubMember);
  Child("QuitBtn")->SetActive(role != kClubOwner);
  Child("DissBtn")->SetActive(role == kClubOwner);
}

}  // namespace quorvel
