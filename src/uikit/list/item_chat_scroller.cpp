#include "uikit/list/item_chat_scroller.h"

#include <fmt/core.h>

#include "core/shell/static_function.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "uikit/list/entertainment_id.h"
#include "uikit/list/head_cache.h"
#include "uikit/list/room_texts.h"
#include "uikit/list/row_actions.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

// Fills the parts of one layout from one row.
struct Binding {
  void Write(std::string_view path, std::string_view text) const {
    layout.Child<Label>(path)->SetText(text);
  }
  void Copy(std::string_view path, std::string_view key) const { Write(path, row.Text(key)); }
  void Show(std::string_view path, bool shown) const { layout.Child(path)->SetActive(shown); }

  void LoadHead(std::string_view path, std::string_view key) const {
    layout.Child<SpriteGraphic>(path)->SetSprite(HeadCache::Get(row.Text(key)));
  }

  void Score(std::string_view path) const {
    const Ref<Label> label = layout.Child<Label>(path);
    label->SetText(row.Text("Score"));
    label->SetColor(StaticFunction::GetColor(ParseInt64(row.Text("Score")).value_or(0)));
  }

  // Two cards lie in the middle of the four slots.
  void Cards() const {
    std::vector<std::string> codes = Split(row.Text("Pai"), '|');
    if (codes.size() == 2) codes = {"", codes[0], codes[1], ""};
    if (codes.size() != 4) codes.clear();
    layout.Child<CardRow>("Pai")->Show(codes);
  }

  void Marks(bool insured, bool inClub) const {
    Show("Panel/baoxian", insured);
    Show("Panel/julebu", inClub);
    const int gameType = ParseInt(row.Text("gameType")).value_or(0);
    const Sprite badge = TryLoadSprite(fmt::format("img/gtype_{}", gameType));
    layout.Child<Image>("Panel/gametype")->SetSprite(badge);
    Show("Panel/gametype", static_cast<bool>(badge));
  }

  Node& layout;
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
  to.Copy("Panel/DeskName", "DeskName");
  to.Write("Chouma/value", RoomBlindsText(to.row.Text("Chouma")));
  to.Write("Persion/value", RoomSeatsText(to.row.Text("Persion")));
  to.Copy("Time/value", "Time");
  to.Marks(!practice && ParseInt(to.row.Text("insurance")) == 1,
           !practice && !to.row.Text("clubName").empty());
  to.Write("Name", OwnerLine(to.row));
  to.Write("isStarting", RoomStateText(to.row.Text("isStarting")));
  to.Show("PracticeRim", practice);
}

void BindHandRecord(const Binding& to) {
  to.Cards();
  to.Copy("Text", "Title");
  to.Copy("Chouma/value", "Chouma");
  to.Copy("Win/value", "Win");
  to.Score("value");
}

void BindOpponent(const Binding& to) {
  to.LoadHead("Icon", "URL");
  to.Copy("Name", "Name");
  to.Copy("value1", "ShouShu");
  to.Copy("value2", "Win");
  to.Copy("value3", "Fail");
  to.Score("value4");
}

void BindFriend(const Binding& to) {
  to.LoadHead("Icon", "URL");
  to.Copy("Name", "Name");
}

void BindGameRecord(const Binding& to) {
  to.Copy("Panel/DeskName", "DeskName");
  to.Marks(to.row.Text("insurance") == "1", to.row.Text("InfoName") != "0");
  to.Copy("Chouma/value", "Chouma");
  to.Copy("Time/value", "Time");
  to.Copy("shijianxian/Text", "InfoData");
  to.Copy("InfoTime", "InfoTime");
  to.Score("Score");
}

void BindGameHand(const Binding& to) {
  to.Cards();
  to.Copy("Title", "Title");
  to.Copy("Chouma/value", "Chouma");
  to.Copy("Time/value", "Time");
  to.Score("Score");
}

void BindPlainMessage(const Binding& to) {
  to.LoadHead("Head", "userIcon");
  to.Copy("Title", "Title");
  to.Copy("Time", "Time");
}

void BindRequestMessage(const Binding& to) {
  BindPlainMessage(to);
  to.Copy("Msg", "Msg");
}

void BindJoinRequest(const Binding& to) {
  const bool pending = to.row.type == ListRowType::JoinRequestRow;
  to.LoadHead("Icon", "URL");
  for (const char* part : {"Title", "Name", "Chouma", "Time"}) to.Copy(part, part);
  to.Copy("Type", "State");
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
