#include "engine/ui/label.h"
#include "table/actions/my_controller.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"

namespace quorvel {
namespace {

using table_reply::ShowRefusal;

Ref<MyController> ActionBar() { return GameUIManager::GetSingleton()->_myController; }

// A refusal shows in any scene; anything else is for a table that is ready.
Transmit::Callback UnlessRefused(Transmit::Callback handler) {
  return [accepted = WhenReady(std::move(handler))](const Reply& reply) {
    if (!ShowRefusal(reply)) accepted(reply);
  };
}

void OnGameStarted(const Reply&) { GameUIManager::GetSingleton()->HideBtnAndTips(); }

void OnAddColdTime(const Reply& reply) { GameUIManager::GetSingleton()->setDelayTime(reply); }

void OnSomeOneTurn(const Reply& push) { ActionBar()->OnSomeOneTurn(push); }

void OnNoSomeOneTurn(const Reply& push) { ActionBar()->OnNoSomeOneTurn(push); }

}  // namespace

void GameUIManager::HideBtnAndTips() {
  _myController->startGameShow(false);
  _myController->setTips(false);
}

void GameUIManager::setDelayTime(const Reply& reply) {
  delayMoney->SetText(reply.Text("delayMoney"));
  _myController->AddDelayTime(reply.RequireInt("time"));
}

std::vector<Route> ActionBarRoutes() {
  return {
      {"g/VMStartGameRequest", UnlessRefused(OnGameStarted)},
      {"<clickStartGame>", WhenReady(OnGameStarted)},
      {"<VMSomeOneTurn>", WhenReady(OnSomeOneTurn)},
      {"<VMSomeOneNoTurn>", WhenReady(OnNoSomeOneTurn)},
      {"g/VMFold", ShowRefusal},
      {"g/VMCheck", ShowRefusal},
      {"g/VMJiaZhuGengzhu", ShowRefusal},
      {"g/VMFoldPass", ShowRefusal},
      {"g/VMgetJiFenPai", ShowRefusal},
      {"g/VMAddColdTime", UnlessRefused(OnAddColdTime)},
  };
}

}  // namespace quorvel
