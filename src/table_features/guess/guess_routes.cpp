#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table_features/guess/guess_hand_popup.h"
#include "table_features/guess/guess_record_panel.h"
#include "table_features/table_features.h"

namespace quorvel {
namespace {

Ref<GuessHandPopup> Popup() { return GameUIManager::GetSingleton()->guessHandPopup; }

void OnGuessHandInfo(const Reply& reply) { Popup()->GuessHandInfoCallBack(reply); }
void OnGuessBet(const Reply& reply) { Popup()->GuessBetCallBack(reply); }
void OnAutoBet(const Reply& reply) { Popup()->AutoBetCallBack(reply); }
void OnReceiveGuess(const Reply& push) { Popup()->ReceiveGuessCallBack(push); }

void OnGetGuessRecord(const Reply& reply) {
  GameUIManager::GetSingleton()->guessRecordPanel->GuessRecordCallBack(reply);
}

}  // namespace

std::vector<Route> GuessRoutes() {
  return {
      {"g/guessHandInfo", OnGuessHandInfo},
      {"g/guessBet", OnGuessBet},
      {"g/autoBet", OnAutoBet},
      {"<PlayerGuess>", OnReceiveGuess},
      {"g/getGuessRecord", OnGetGuessRecord},
      {"<getGuessInfo>", table_reply::ShowToast},
  };
}

}  // namespace quorvel
