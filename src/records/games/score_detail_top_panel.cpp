#include "records/games/score_detail_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "hall/hall_manager.h"
#include "records/common/record_texts.h"
#include "records/common/reply_view.h"
#include "records/games/the_game_pai_top_panel.h"
#include "records/review/the_game_pai_record_top_panel.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

enum Tab { kGameTab, kFiguresTab };

constexpr struct {
  std::string_view path;
  std::string_view pictureKey;
  std::string_view nameKey;
} kTitles[] = {
    {"Titles/mvp", "mvpUrl", "mvpname"},
    {"Titles/fish", "fishUrl", "fishname"},
    {"Titles/rich", "richUrl", "richname"},
};

constexpr Ring kRings[] = {
    {"Rates/Entry", "ruChi", "入池率"},
    {"Rates/EntryWin", "ruChiVictory", "入池胜率"},
    {"Rates/Flop", "fanPai", "翻牌率"},
    {"Rates/Showdown", "tuiPai", "摊牌率"},
};

// What stands where the game left a value out.
constexpr std::string_view kNoValue = "-";

// A titled player nobody earned stays as a faint outline.
constexpr float kVacantTitleAlpha = 0.3f;

std::string ValueOr(const Reply& reply, std::string_view key) {
  std::string text = reply.TextOr(key);
  return text.empty() ? std::string(kNoValue) : text;
}

// In the order of the highlights' types, which count from 1.
constexpr const char* kReviewTitles[] = {"盈利最多手牌", "亏损最多手牌", "所弃最大手牌",
                                         "亏损最大牌型"};

// One player's result (zhanji) in the game.
class PaiZhanJiItem : public Component {
 public:
  static constexpr const char* kTemplate = "records/games/pai_zhan_ji_item";

  void SetData(const Reply& player) {
    const ReplyView view{node, player};
    view.Picture("Icon", "playerUrl");
    view.Text("Name", "playerName");
    view.Text("Buy", "playerBuy", "买入:");
    view.Text("Hands", "playerShouShu", "手数:");
    view.Text("Chips", "playerSheng", "剩余筹码:");
    view.Score("Score", "playerScore");
  }
};

}  // namespace

QUORVEL_COMPONENT(ScoreDetailTopPanel);

void ScoreDetailTopPanel::OnCreate() {
  game = Child("Game/Viewport/Content");
  figures = Child("Figures/Viewport/Content");
  tabs = Child<ToggleGroup>("Tabs");
  tabs->onSelected.Connect(this, &ScoreDetailTopPanel::ShowTab);
  OnTap("TitleBar/Back", &BasePlane::Close);
  figures->Child<Button>("AllHands")->onClick.Connect(this, [this] {
    HallManager::singleton->theGamePaiTopPanel->Open(id);
  });
  for (int i = 0; i < kHighlights; ++i) {
    Highlight(i)->Get<Button>()->onClick.Connect(this, [this, i] {
      HallManager::singleton->theGamePaiRecordTopPanel->Open(handIds[i], kReviewTitles[i]);
    });
  }
  ResetPai();
}

void ScoreDetailTopPanel::Open(std::string recordId) {
  id = std::move(recordId);
  HallManager::singleton->planeManager->AddTopPlane(this);
}

void ScoreDetailTopPanel::OnAddStart() {
  tabs->Select(kGameTab);
  Child<ScrollView>("Game")->ScrollTo(0);
}

void ScoreDetailTopPanel::OnAddComplete() { NetMngr::Send("g/QDGetGameRecordDetail", {id}); }

void ScoreDetailTopPanel::ShowTab(int tab) {
  Child("Game")->SetActive(tab == kGameTab);
  Child("Figures")->SetActive(tab == kFiguresTab);
  if (tab == kFiguresTab) NetMngr::Send("g/QDGetGameData", {id});
}

void ScoreDetailTopPanel::SetData(const Reply& reply) {
  bool anyTitle = false;
  for (const auto& title : kTitles) {
    const Ref<Node> slot = game->Child(title.path);
    const ReplyView player{slot, reply};
    player.Picture("Icon", title.pictureKey);
    const std::string name = reply.TextOr(title.nameKey);
    player.Write("Name", name.empty() ? kNoValue : name);
    slot->Get<CanvasGroup>()->SetAlpha(name.empty() ? kVacantTitleAlpha : 1);
    anyTitle = anyTitle || !name.empty();
  }
  game->Child("Titles")->SetActive(anyTitle);
  const ReplyView facts{game->Child("Facts"), reply};
  facts.Write("Creator", "创建者:" + ValueOr(reply, "createrName"));
  const std::string time = reply.TextOr("produceTime");
  facts.Write("Time", "时间:" + (time.empty() ? std::string(kNoValue) : DayAndClockText(time)));
  facts.Write("Desk", "牌局:" + ValueOr(reply, "deskName"));
  facts.Write("Blinds", "盲注:" + ValueOr(reply, "mang"));
  for (const std::string key : {"shoushu", "diChi", "buy", "insurance"}) {
    const Ref<Label> value = facts.root->Child<Label>("Summary/" + key + "/Value");
    value->SetText(ValueOr(reply, key));
    value->SetColor(ThemeColor(reply.TextOr(key).empty() ? "dim" : "text"));
  }
  RefreshList(reply.ListOrEmpty("GameRecordDetailLog"));
}

void ScoreDetailTopPanel::RefreshList(const std::vector<Reply>& players) {
  const Ref<Node> list = game->Child("Players");
  list->DestroyChildren();
  for (const Reply& player : players) AddItem<PaiZhanJiItem>(list, player);
  game->Child("NoPlayers")->SetActive(players.empty());
}

void ScoreDetailTopPanel::SetPaiData(const Reply& reply) {
  const ReplyView view{figures, reply};
  view.Rings(kRings);
  view.Write("Rates/Aggression", "激进度:" + DecimalText(reply.TextOr("jiJin")));
  view.Write("Rates/Hands", "手数:" + DecimalText(reply.TextOr("shouShu")));
  ResetPai();
  for (const Reply& hand : reply.ListOrEmpty("list")) {
    const int type = hand.Int("type").value_or(0);
    if (type >= 1 && type <= kHighlights) ShowHighlight(type - 1, hand);
  }
}

void ScoreDetailTopPanel::ResetPai() {
  const Reply none = Reply().With("score", Reply::FromText("0"));
  for (int i = 0; i < kHighlights; ++i) ShowHighlight(i, none);
}

void ScoreDetailTopPanel::ShowHighlight(int index, const Reply& hand) {
  const Ref<Node> row = Highlight(index);
  handIds[index] = hand.TextOr("id");
  row->Get<Button>()->SetInteractable(!handIds[index].empty());
  ReplyView{row, hand}.Score("Score", "score");

  std::vector<std::string> codes = Split(hand.TextOr("pai"), '|');
  if (codes.size() != 2 && codes.size() != 4) codes.assign(2, std::string(kHiddenCard));
  if (codes.size() == 2) codes.insert(codes.begin(), "");
  row->Child<CardRow>("Pai")->Show(codes);
}

Ref<Node> ScoreDetailTopPanel::Highlight(int index) const {
  return figures->Child("Highlights/detail" + std::to_string(index + 1));
}

}  // namespace quorvel
