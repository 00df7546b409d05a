#include "table/actions/my_controller.h"

#include "core/net/net_mngr.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table/seats/play_info.h"

namespace quorvel {

QUORVEL_COMPONENT(MyController);

void MyController::OnCreate() {
  mytrunTransform = Child("myturn");
  nomytrunTransform = Child("nomyturn");
  OnTap("startgame", [] { NetMngr::Send("g/VMStartGameRequest"); });
  WireMoves();
  WireRaises();
  WirePreActions();
}

void MyController::OnStart() { SetDiRatio(); }

void MyController::HidePanels() {
  CloseFoldQuestion();
  startRunTime = false;
  mytrunTransform->SetActive(false);
  nomytrunTransform->SetActive(false);
}

void MyController::ResetUIButton() {
  HidePanels();
  if (const Ref<PlayInfo> own = GameUIManager::GetSingleton()->OwnSeat()) own->showHeadImage(true);
}

void MyController::startGameShow(bool shown) { Child("startgame")->SetActive(shown); }

void MyController::setTips(bool shown) { Child("tips")->SetActive(shown); }

}  // namespace quorvel
