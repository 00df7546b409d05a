#include "uikit/list/item_chat_scroller.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "uikit/list/entertainment_id.h"
#include "uikit/list/head_cache.h"
#include "uikit/list/record_view.h"
#include "uikit/list/room_texts.h"
#include "uikit/list/row_actions.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

// Fills the parts of one layout from one row.
struct Binding : RecordView {
  Binding(Node& layout, const ListRow& row) : RecordView(&layout, row), row(row) {}

  void LoadHead(std::string_view path, std::string_view key) const {
    root->Child<SpriteGraphic>(path)->SetSprite(HeadCache::Get(row.Text(key)));
  }

  // Two cards lie in the middle of the four slots.
  void Cards() const {
    std::vector<std::string> codes = Split(row.Text("Pai"), '|');
    if (codes.size() == 2) codes = {"", codes[0], codes[1], ""};
    if (codes.size() != 4) codes.clear();
    root->Child<CardRow>("Pai")->Show(codes);
  }

  void Marks(bool insured, bool inClub) const {
    Show("Panel/baoxian", insured);
    Show("Panel/julebu", inClub);
    const int gameType = ParseInt(row.Text("gameType")).value_or(0);
    const Sprite badge = TryLoadSprite(fmt::format("img/gtype_{}", gameType));
    root->Child<Image>("Panel/gametype")->SetSprite(badge);
    Show("Panel/gametype", static_cast<bool>(badge));
  }

  const ListRow& row;
};

std::string OwnerLine(const ListRow& row) {
  if (IsEntertainmentEntryId(row.Text("ID"))) {
    return "AI学院 · " + (row.Text("Tip").empty() ? "人机练习" : row.Text("Tip"));
  }
  const std::string& club = row.Text("clubName");
  return "房主: " + row.Text("Name") +
         (club.empty() ? " | ID: " + row.Text("ID") : " | 俱乐部: " + club);
}

void BindTable(const Binding& to) {
  const bool practice = IsEntertainmentEntryId(to.row.Text("ID"));
  to.LoadHead("Icon", "URL");
  to.Text("Panel/DeskName", "DeskName");
  to.Write("Chouma/value", RoomBlindsText(to.row.Text("Chouma")));
  to.Write("Persion/value", RoomSeatsText(to.row.Text("Persion")));
  to.Text("Time/value", "Time");
  to.Marks(!practice && ParseInt(to.row.Text("insurance")) == 1,
           !practice && !to.row.Text("clubName").empty());
  to.Write("Name", OwnerLine(to.row));
  to.Write("isStarting", RoomStateText(to.row.Text("isStarting")));
  to.Show("PracticeRim", practice);
}

void BindHandRecord(const Binding& to) {
  to.Cards();
  to.Text("Text", "Title");
  to.Text("Chouma/value", "Chouma");
  to.Text("Win/value", "Win");
  to.Score("value", "Score");
}

void BindOpponent(const Binding& to) {
  to.LoadHead("Icon", "URL");
  to.Text("Name", "Name");
  to.Text("value1", "ShouShu");
  to.Text("value2", "Win");
  to.Text("value3", "Fail");
  to.Score("value4", "Score");
}

void BindFriend(const Binding& to) {
  to.LoadHead("Icon", "URL");
  to.Text("Name", "Name");
}

void BindGameRecord(const Binding& to) {
  to.Text("Panel/DeskName", "DeskName");
  to.Marks(to.row.Text("insurance") == "1", to.row.Text("InfoName") != "0");
  to.Text("Chouma/value", "Chouma");
  to.Text("Time/value", "Time");
  to.Text("shijianxian/Text", "InfoData");
  to.Text("InfoTime", "InfoTime");
  to.Score("Score", "Score");
}

void BindGameHand(const Binding& to) {
  to.Cards();
  to.Text("Title", "Title");
  to.Text("Chouma/value", "Chouma");
  to.Text("Time/value", "Time");
  to.Score("Score", "Score");
}

void BindPlainMessage(const Binding& to) {
  to.LoadHead("Head", "userIcon");
  to.Text("Title", "Title");
  to.Text("Time", "Time");
}

void BindRequestMessage(const Binding& to) {
  BindPlainMessage(to);
  to.Text("Msg", "Msg");
}

void BindJoinRequest(const Binding& to) {
  const bool pending = to.row.type == ListRowType::JoinRequestRow;
  to.LoadHead("Icon", "URL");
  for (const char* part : {"Title", "Name", "Chouma", "Time"}) to.Text(part, part);
  to.Text("Type", "State");
  for (const char* part : {"Add", "Refuse"}) to.Show(part, pending);
  for (const char* part : {"Time", "Type"}) to.Show(part, !pending);
}

// In the order of ListRowType.
constexpr struct Kind {
  std::string_view layout;
  void (*bind)(const Binding&);
} kKinds[] = {
    {"GameItem", BindTable},
    {"MyPaiPuTopPanelItem", BindHandRecord},
    {"OppontentItem", BindOpponent},
    {"FriendTopPanelItem", BindFriend},
    {"GameRecordItem", BindGameRecord},
    {"BenJuPaiItem", BindGameHand},
    {"MyMsgItem", BindRequestMessage},
    {"MyMsgItem2", BindPlainMessage},
    {"PaiMsgItem", BindJoinRequest},
    {"PaiMsgItem", BindJoinRequest},
};

}  // namespace

QUORVEL_COMPONENT(ItemChatScroller);

void ItemChatScroller::OnCreate() {
  OnTap("GameRecordItem", [this] { RowActions::onOpenGameRecord.Emit(id); });
  OnTap("GameItem", [this] { RowActions::EnterTable(id); });
  OnTap("MyMsgItem/Add", [this] { RowActions::AnswerRequest(type, id, clubid, true); });
  OnTap("MyMsgItem/Refuse", [this] { RowActions::AnswerRequest(type, id, clubid, false); });
  OnTap("PaiMsgItem/Add", [this] { RowActions::AnswerBuyIn(id, true); });
  OnTap("PaiMsgItem/Refuse", [this] { RowActions::AnswerBuyIn(id, false); });
  OnTap("FriendTopPanelItem", [this] { RowActions::onOpenFriend.Emit(id); });
  OnTap("BenJuPaiItem", [this] { RowActions::ReviewHand(id); });
}

void ItemChatScroller::SetData(const ListRow& row) {
  const auto index = static_cast<size_t>(row.type);
  if (index >= std::size(kKinds)) return;
  const Kind& kind = kKinds[index];
  for (const Ref<Node>& layout : node->Children()) layout->SetActive(layout->Name() == kind.layout);

  Node& layout = *Child(kind.layout);
  kind.bind({layout, row});
  // A layout keeps the gap to the row above as its distance from the top.
  node->SetHeight(layout.Height() - layout.Position().y);
  id = row.Text("ID");
  clubid = row.Text("ClubID");
  type = row.Text("Type1");
}

}  // namespace quorvel
