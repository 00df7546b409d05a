#include "core/shell/static_data.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table_features/guess/guess_hand_popup.h"
#include "table_features/guess/guess_record_panel.h"
#include "table_features/review/game_review_panel.h"
#include "table_features/review/hand_pai_pu_entry_ui.h"

namespace quorvel {
namespace {

void OnroundReview(const Reply& reply) {
  const Ref<GameReviewPanel> panel = GameUIManager::GetSingleton()->gameReviewPanel;
  reply.Failed() ? panel->ClearItem() : panel->RoundReviewCallBack(reply);
}

}  // namespace

void GameUIManager::FindReviewAndGuessPanels() {
  gameReviewPanel = containerTop->Child<GameReviewPanel>("GameReviewPanel");
  guessHandPopup = Child<GuessHandPopup>("GuessHandPopup");
  guessRecordPanel = Child<GuessRecordPanel>("GuessRecordPanel");
}

void GameUIManager::ShowHandPaiPuEntry(std::string_view tip) {
  if (!isEntertainmentRoom || StaticData::isReplay || gameReviewPanel->IsActive()) return;
  HandPaiPuEntryUi::Show(node, tip);
}

std::vector<Route> ReviewRoutes() { return {{"g/roundReview", OnroundReview}}; }

}  // namespace quorvel
