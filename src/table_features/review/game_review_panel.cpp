#include "table_features/review/game_review_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_function.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "table_features/review/game_review_item.h"
#include "table_features/review/review_rules.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {

QUORVEL_COMPONENT(GameReviewPanel);

void GameReviewPanel::OnCreate() {
  PagedPanel::OnCreate();
  commonCards = Child("commonCardItem")->GetAllInChildren<Image>();
  baoxian = Child<Label>("baoxian/Text");
  // A switch asks twice. The toggle going on fires last, so its reply is the one that stays.
  Child<Toggle>("AllToggle")->onChanged.Connect(this, [this](bool) { Ask(0); });
  Child<Toggle>("MyToggle")->onChanged.Connect(this, [this](bool) { Ask(1); });
  Child<ScrollView>("Scroll View")->onPullPastStart.Connect(this, &GameReviewPanel::EndDrag);
}

int GameReviewPanel::isMine() const { return Child<Toggle>("AllToggle")->IsOn() ? 0 : 1; }

void GameReviewPanel::Ask(int view) { NetMngr::Send("g/roundReview", {curPage, view}); }

void GameReviewPanel::EndDrag() {
  LogDebug("拖拽结束");
  AskForPage();
}

void GameReviewPanel::RoundReviewCallBack(const Reply& hand) {
  SetPageCount(hand.Int("maxPage").value_or(0));
  const std::string insured = hand.TextOr("totalBaoXian", "0");
  baoxian->SetText(insured);
  baoxian->SetColor(
      StaticFunction::GetColor(ParseInt64(insured).value_or(0), StaticFunction::Tone::Pure));

  const std::vector<std::string> board = CardCodes(hand.TextOr("commonCard"), commonCards.size());
  for (size_t i = 0; i < commonCards.size(); ++i) {
    commonCards[i]->SetActive(board[i] != kHiddenCard);
    commonCards[i]->SetSprite(CardFace(board[i]));
    commonCards[i]->SetColor(kWhite);
  }

  ClearRows();
  bool hasRows = false;
  for (const Reply& player : hand.ListOrEmpty("playerList")) {
    if (!player.Has("type")) continue;
    AddRow("table_features/review/game_review_item")->Get<GameReviewItem>()->SetInfo(player, board);
    hasRows = true;
  }
  if (!hasRows) QuietenBoard();
}

void GameReviewPanel::ClearItem() {
  ClearRows();
  for (const Ref<Image>& slot : commonCards) {
    slot->SetSprite(CardBack());
    slot->SetActive(true);
  }
  QuietenBoard();
}

// A page without players has nothing to read on its board; the next page with players brightens it.
void GameReviewPanel::QuietenBoard() {
  for (const Ref<Image>& slot : commonCards) slot->SetColor(ThemeColor("dimmedCard"));
  baoxian->SetColor(ThemeColor("faint"));
}

}  // namespace quorvel
