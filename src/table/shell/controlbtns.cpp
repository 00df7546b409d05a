#include "table/shell/controlbtns.h"

#include "core/shell/planes/plane_manager.h"
#include "records/messages/pai_msg_top_panel.h"
#include "table/game_ui_manager.h"
#include "table/shell/feature_panels.h"
#include "table/shell/popup_topleft_panel.h"

namespace quorvel {
namespace {

Ref<GameUIManager> Screen() { return GameUIManager::GetSingleton(); }

}  // namespace

QUORVEL_COMPONENT(Controlbtns);

void Controlbtns::OnCreate() {
  OnTap("SystemBtn", [] { Screen()->ptopleftpanel->SetActive(true); });
  OnTap("store", [] { Screen()->shopInGame->SetActive(true); });
  OnTap("shareBtn", [] { FeaturePanels::share(); });
  OnTap("review", [] { FeaturePanels::review(); });
  OnTap("guessBtn", [] { FeaturePanels::guess(); });
  OnTap("guessCard", [] { FeaturePanels::guessRecord(); });
  OnTap("msgBtn", [] { Screen()->planeManager->AddTopPlane(Screen()->paiMsgTopPanel); });
}

void Controlbtns::SetClubRoom(bool isClubRoom) {
  Child("shareBtn")->SetActive(!isClubRoom);
  Child("msgBtn")->SetActive(isClubRoom);
}

}  // namespace quorvel
