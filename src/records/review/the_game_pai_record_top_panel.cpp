#include "records/review/the_game_pai_record_top_panel.h"

#include <algorithm>

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "engine/template/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "hall/hall_manager.h"
#include "records/common/reply_view.h"
#include "records/review/review_items.h"

namespace quorvel {
namespace {

template <class Item>
void AddRow(const Ref<Node>& section, const Reply& entry) {
  AddItem<Item>(section, entry);
}

constexpr struct {
  std::string_view type;
  std::string_view section;
  void (*addRow)(const Ref<Node>&, const Reply&);
} kStreets[] = {
    {"1", "Blinds", AddRow<mangItem>}, {"2", "PreFlop", AddRow<FanpaiQianItem>},
    {"3", "Flop", AddRow<FanPaiItem>}, {"4", "Turn", AddRow<ZhuanPaiItem>},
    {"5", "River", AddRow<HpItem>},    {"6", "Showdown", AddRow<TanPaiItem>},
};

// Among the sections, for the types 1 to 3.
constexpr int kInsurancePlaces[] = {4, 6, 8};

constexpr float kTitleHeight = 88;
constexpr float kEmptyTitleHeight = 64;

}  // namespace

QUORVEL_COMPONENT(TheGamePaiRecordTopPanel);

void TheGamePaiRecordTopPanel::OnCreate() {
  content = Child<ScrollView>("Review")->Content();
  sections = content->Children();
  OnTap("TitleBar/Back", &BasePlane::Close);
}

void TheGamePaiRecordTopPanel::Open(std::string handId, std::string title) {
  id = std::move(handId);
  titlePai = std::move(title);
  HallManager::singleton->planeManager->AddTopPlane(this);
}

void TheGamePaiRecordTopPanel::OnAddComplete() { NetMngr::Send("g/QDGamePaiReview", {id}); }

void TheGamePaiRecordTopPanel::SetData(const Reply& reply) {
  ClearList();
  ShowHeader(reply);
  for (const Reply& seat : reply.ListOrEmpty("positionInfo")) {
    AddItem<InfoItem>(content->Child("Seats"), seat);
  }
  ShowStreets(reply);
  ShowInsurance(reply.ListOrEmpty("insurance"));
  for (const Reply& result : reply.ListOrEmpty("result")) {
    AddItem<JsItem>(content->Child("Settlement"), result);
  }
  ShapeSections();
  Child<ScrollView>("Review")->ScrollTo(0);
}

// A section with neither rows nor cards, a street that was never dealt, keeps its title in a short
// quiet bar, so that it does not read as a box whose contents failed to come.
void TheGamePaiRecordTopPanel::ShapeSections() {
  for (const Ref<Node>& section : sections) {
    const bool hasRows = section->ChildAt(1) != nullptr;
    const Ref<Node> title = section->Child("Title");
    const Ref<Node> cards = title->Find("Cards");
    const bool hasCards =
        cards && std::ranges::any_of(cards->Children(),
                                     [](const Ref<Node>& card) { return card->IsActiveSelf(); });
    const bool isEmpty = !hasRows && !hasCards;
    title->SetHeight(isEmpty ? kEmptyTitleHeight : kTitleHeight);
    title->Child("Divider")->SetActive(hasRows);
    title->Child<Label>("Text")->SetColor(ThemeColor(isEmpty ? "faint" : "gold"));
    title->Child<Image>("Mark")->SetColor(ThemeColor(isEmpty ? "line" : "gold"));
  }
}

void TheGamePaiRecordTopPanel::ClearList() {
  for (const Ref<Node>& section : sections) {
    while (const Ref<Node> row = section->ChildAt(1)) row->Destroy();
  }
  for (const Ref<Node>& block : gos) {
    if (block) block->Destroy();
  }
}

void TheGamePaiRecordTopPanel::ShowHeader(const Reply& reply) {
  const ReplyView header{Child("Header"), reply};
  header.Write("Title", titlePai);
  header.Text("Chouma/value", "chouma");
  header.Text("Time/value", "time");
  header.Score("Score", "score");
  header.Cards("Cards", "currPai");
}

void TheGamePaiRecordTopPanel::ShowStreets(const Reply& reply) {
  const ReplyView board{content, reply};
  board.Cards("Flop/Title/Cards", "fanPai");
  board.Cards("Turn/Title/Cards", "zhuanPai");
  board.Cards("River/Title/Cards", "hePai");
  for (const Reply& action : reply.ListOrEmpty("operation")) {
    for (const auto& street : kStreets) {
      if (action.Is("type", street.type)) street.addRow(content->Child(street.section), action);
    }
  }
}

void TheGamePaiRecordTopPanel::ShowInsurance(const std::vector<Reply>& blocks) {
  for (const Reply& block : blocks) {
    const int type = block.Int("type").value_or(0);
    if (type < 1 || type > std::ssize(gos)) continue;
    Ref<Node>& slot = gos[type - 1];
    if (slot) slot->Destroy();
    slot = AddItem<BaoXianItem>(content, block)->node;
    slot->SetSiblingIndex(kInsurancePlaces[type - 1]);
  }
}

}  // namespace quorvel
