#include "table_features/review/game_review_item.h"

#include "core/shell/static_function.h"
#include "device/pictures/show_picture.h"
#include "engine/base/numbers.h"
#include "engine/ui/widgets.h"
#include "hall/create/room_rules.h"
#include "table/game_ui_manager.h"
#include "table_features/review/review_rules.h"
#include "uikit/widgets/card_row.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {

QUORVEL_COMPONENT(GameReviewItem);

void GameReviewItem::SetInfo(const Reply& player, const std::vector<std::string>& board) {
  ShowPicture(Child<CircleImage>("PlayerHead/mask"), player.TextOr("headUrl"));
  Child("PlayerHead/little")->SetActive(player.Is("type", "0"));
  Child("PlayerHead/big")->SetActive(player.Is("type", "1"));
  Child<Label>("playerName")->SetText(player.TextOr("name"));
  Child<Label>("type")->SetText(player.TextOr("cardType"));
  if (player.Has("score")) {
    const Ref<Label> score = Child<Label>("winorlose");
    const std::string result = player.Text("score");
    score->SetText(result);
    score->SetColor(
        StaticFunction::GetColor(ParseInt64(result).value_or(0), StaticFunction::Tone::Pure));
  }
  ShowHoleCards(player.TextOr("card"));
  // The server names the two premiums the other way round.
  ShowPremium("baoxian", player.TextOr("baoxian2"));
  ShowPremium("baoxian2", player.TextOr("baoxian"));
  for (const Reply& action : player.ListOrEmpty("ops")) {
    if (!ShowAction(action, board)) break;
  }
}

void GameReviewItem::ShowHoleCards(std::string_view codes) {
  const size_t holdcount =
      GameUIManager::GetSingleton()->gameType == static_cast<int>(PokerGame::Omaha) ? 4 : 2;
  Child<CardRow>("cards/Cards")->Show(CardCodes(codes, holdcount));
}

void GameReviewItem::ShowPremium(std::string_view path, const std::string& premium) {
  Child<Label>(path)->SetText(premium.empty() || premium == "0" ? "" : "投保:" + premium);
}

// An action shows the cards of the street after its own: fanpai is the flop, zhuanpai the turn and
// hepai the river.
bool GameReviewItem::ShowAction(const Reply& action, const std::vector<std::string>& board) {
  if (action.Is("opType", "1")) {
    ShowActionText("cards/info", action);
    Child("zhuanpai")->SetActive(false);
    Child("hepai")->SetActive(false);
    if (action.Is("type", "0")) {
      ShowHoleCards("");
      Child("fanpai")->SetActive(false);
      return false;
    }
    ShowCard("fanpai/card1", board.at(0));
    ShowCard("fanpai/card2", board.at(1));
    ShowCard("fanpai/card3", board.at(2));
  } else if (action.Is("opType", "2")) {
    ShowActionText("fanpai/info", action);
    ShowCard("zhuanpai/card1", board.at(3));
    Child("zhuanpai")->SetActive(true);
    Child("hepai")->SetActive(false);
  } else if (action.Is("opType", "3")) {
    ShowActionText("zhuanpai/info", action);
    ShowCard("hepai/card1", board.at(4));
    Child("hepai")->SetActive(true);
  }
  return true;
}

void GameReviewItem::ShowCard(std::string_view path, std::string_view code) {
  Child<Image>(path)->SetSprite(CardFace(code));
}

void GameReviewItem::ShowActionText(std::string_view path, const Reply& action) {
  if (const std::optional<std::string> text = ActionText(action))
    Child<Label>(path)->SetText(*text);
}

}  // namespace quorvel
