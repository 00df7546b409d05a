#include "records/review/review_items.h"

#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "engine/ui/image.h"
#include "records/common/reply_view.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr size_t kMostOuts = 52;
// Below the title and the leading player.
constexpr int kTrailingPlace = 2;

constexpr struct {
  std::string_view op;
  std::string_view text;
  std::string_view color;
} kActions[] = {{"1", "弃牌", "slate"},
                {"2", "跟注", "teal"},
                {"3", "看牌", "checkBadge"},
                {"4", "全下", "red"},
                {"5", "加注", "raiseBadge"}};

void ShowAction(const ReplyView& view, std::string_view text, std::string_view color) {
  view.Text("Name", "name");
  view.Text("Amount", "chouma");
  view.Write("Badge/Text", text);
  view.root->Child<Image>("Badge")->SetColor(ThemeColor(color));
}

void ShowOuts(const Ref<Node>& area, std::string_view joined) {
  std::vector<std::string> codes = SplitNonEmpty(joined, '|');
  codes.resize(std::min(codes.size(), kMostOuts));
  for (const std::string& code : codes) {
    Instantiate("records/review/qb_item", area)->Get<Image>()->SetSprite(CardFace(code));
  }
}

}  // namespace

void InfoItem::SetData(const Reply& seat) {
  const ReplyView view{node, seat};
  view.Text("Position/Text", "positionID");
  view.Text("Name", "name");
  view.Text("Score", "scoreRecord");
  view.Cards("Cards", "paiType");
}

void mangItem::SetData(const Reply& blind) {
  const std::string op = blind.TextOr("op");
  ShowAction({node, blind}, op == "1" ? "小盲注" : op == "2" ? "大盲注" : "Straddle", "track");
}

void ActionItem::SetData(const Reply& action) {
  for (const auto& [op, text, color] : kActions) {
    if (action.Is("op", op)) return ShowAction({node, action}, text, color);
  }
  ShowAction({node, action}, "", "clear");
}

void TanPaiItem::SetData(const Reply& shown) {
  const ReplyView view{node, shown};
  view.Text("Name", "name");
  view.Cards("Cards", "tanpai");
}

void JsItem::SetData(const Reply& result) {
  const ReplyView view{node, result};
  view.Text("Name", "playerName");
  view.Text("Hand", "paiXing");
  view.Score("Score", "score");
}

void LHWJ::SetData(const Reply& player) {
  const ReplyView view{node, player};
  view.Text("Name", "failPlayer", "落后玩家:");
  view.Cards("Cards", "failPlayerCards");
}

void BaoXianItem::SetData(const Reply& insurance) {
  const ReplyView view{node, insurance};
  view.Text("Title/Pot/Value", "diChi");
  view.Text("Leader/Name", "mvpPlayer", "领先玩家:");
  view.Cards("Leader/Cards", "mvpCards");

  const std::vector<Reply> trailing = insurance.ListOrEmpty("failPlayers");
  Child("Terms")->SetActive(!trailing.empty());
  for (const Reply& player : trailing) {
    AddItem<LHWJ>(node, player)->node->SetSiblingIndex(kTrailingPlace);
  }
  ShowOuts(Child("Terms/Outs"), insurance.TextOr("outs"));
  ShowOuts(Child("Terms/BuyOuts"), insurance.TextOr("buyOuts"));
  view.Text("Terms/Figures/Odds/Value", "odds");
  view.Text("Terms/Figures/Premium/Value", "gold");
  view.Text("Terms/Figures/Payout/Value", "oddsGold");
}

}  // namespace quorvel
