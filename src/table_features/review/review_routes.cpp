#include "core/shell/static_data.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table_features/guess/guess_hand_popup.h"
#include "table_features/guess/guess_record_panel.h"
#include "table_features/review/game_review_panel.h"
#include "table_features/review/hand_pai_pu_entry_ui.h"
#include "table_features/table_features.h"

namespace quorvel {
namespace {

void OnroundReview(const Reply& reply) {
  const Ref<GameReviewPanel> panel = GameUIManager::GetSingleton()->gameReviewPanel;
  reply.Failed() ? panel->ClearItem() : panel->RoundReviewCallBack(reply);
}

}  // namespace

void FindReviewAndGuessPanels(GameUIManager& table) {
  table.gameReviewPanel = table.containerTop->Child<GameReviewPanel>("GameReviewPanel");
  table.guessHandPopup = table.Child<GuessHandPopup>("GuessHandPopup");
  table.guessRecordPanel = table.Child<GuessRecordPanel>("GuessRecordPanel");
}

void ShowHandPaiPuEntry(GameUIManager& table, std::string_view tip) {
  if (!table.isEntertainmentRoom || StaticData::isReplay || table.gameReviewPanel->IsActive()) {
    return;
  }
  HandPaiPuEntryUi::Show(table.node, tip);
}

std::vector<Route> ReviewRoutes() { return {{"g/roundReview", OnroundReview}}; }

}  // namespace quorvel
