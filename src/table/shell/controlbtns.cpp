#include "table/shell/controlbtns.h"

#include "core/shell/planes/plane_manager.h"
#include "records/messages/pai_msg_top_panel.h"
#include "table/game_ui_manager.h"
#include "table/shell/popup_topleft_panel.h"
#include "table_features/guess/guess_hand_popup.h"
#include "table_features/guess/guess_record_panel.h"
#include "table_features/review/game_review_panel.h"
#include "table_features/share/game_share_popup.h"

namespace quorvel {
namespace {

Ref<GameUIManager> Screen() { return GameUIManager::GetSingleton(); }

}  // namespace

QUORVEL_COMPONENT(Controlbtns);

void Controlbtns::OnCreate() {
  OnTap("SystemBtn", [] { Screen()->ptopleftpanel->SetActive(true); });
  OnTap("store", [] { Screen()->shopInGame->SetActive(true); });
  OnTap("shareBtn", [] { Screen()->gameSharePopup->ShowView(); });
  OnTap("review", [] { Screen()->gameReviewPanel->Open(); });
  OnTap("guessBtn", [] { Screen()->guessHandPopup->Open(); });
  OnTap("guessCard", [] { Screen()->guessRecordPanel->Open(); });
  OnTap("msgBtn", [] { Screen()->planeManager->AddTopPlane(Screen()->paiMsgTopPanel); });
}

void Controlbtns::SetClubRoom(bool isClubRoom) {
  Child("shareBtn")->SetActive(!isClubRoom);
  Child("msgBtn")->SetActive(isClubRoom);
}

}  // namespace quorvel
