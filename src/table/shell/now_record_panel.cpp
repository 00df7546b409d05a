#include "table/shell/now_record_panel.h"

#include "core/net/net_mngr.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "table/shell/record_rows.h"

namespace quorvel {
namespace {

constexpr size_t kMostRowsPerList = 200;

// Makes a row from the template for each entry. False when there is no such list.
template <class Row>
bool AddList(const Reply& list, std::string_view rowTemplate, const Ref<Node>& parent,
             void (*fill)(Row&, const Reply&)) {
  std::vector<Reply> entries = list.Items();
  entries.resize(std::min(entries.size(), kMostRowsPerList));
  for (const Reply& entry : entries) fill(*Instantiate(rowTemplate, parent)->Get<Row>(), entry);
  return list.IsList();
}

void FillPlayer(PlayerItem& row, const Reply& entry) {
  row.SetInfo(entry.TextOr("playerName"), entry.TextOr("mairu"), entry.TextOr("score"));
}

void FillViewer(ViewerItem& row, const Reply& entry) {
  row.SetInfo(entry.TextOr("headUrl"), entry.TextOr("name"));
}

}  // namespace

QUORVEL_COMPONENT(NowRecordPanel);

void NowRecordPanel::OnCreate() {
  const Ref<Node> lists = Child("infoPanel/Viewport/Content/messageItem");
  players = lists->Child("playerItem/info");
  viewers = lists->Child("viewersItem/info");
  OnTap("TitleBar/BackBtn", [this] { Close(); });
}

void NowRecordPanel::OnAddStart() { NetMngr::Send("g/getNowRecord"); }

void NowRecordPanel::GetNowRecordCallBack(const Reply& reply) {
  ShowTotals(reply);
  RemoveRows();
  AddRows(reply);
}

void NowRecordPanel::ShowTotals(const Reply& reply) {
  // Each total's node is named after its key.
  for (const Ref<Node>& total : Child("Title")->Children()) {
    total->Child<Label>("Text")->SetText(reply.Text(total->Name()));
  }
  viewers->Child<Label>("../viewersTitle/pangguan/Text")
      ->SetText("(" + reply.Text("pangguanCount") + ")");
  for (const std::string bet : {"baoxian", "caishoupai"}) {
    ShowStakeAndScore(players->Child(bet + "Item"), reply.Text(bet + "Buy"),
                      reply.Text(bet + "Score"));
  }
}

void NowRecordPanel::RemoveRows() {
  for (const Ref<PlayerItem>& row : players->GetAllInChildren<PlayerItem>()) row->node->Destroy();
  viewers->DestroyChildren();
}

void NowRecordPanel::AddRows(const Reply& reply) {
  if (!AddList(reply["playerList"], "table/shell/player_item", players, FillPlayer)) return;
  if (!AddList(reply["leaveList"], "table/shell/leaver_item", players, FillPlayer)) return;
  if (!AddList(reply["viewerList"], "table/shell/viewer_item", viewers, FillViewer)) return;
  AddList(reply["seenList"], "table/shell/seen_item", viewers, FillViewer);
}

}  // namespace quorvel
