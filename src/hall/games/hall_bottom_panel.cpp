#include "hall/games/hall_bottom_panel.h"

#include <set>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/popups/popup_common.h"
#include "hall/games/screen_match.h"
#include "hall/hall_manager.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {
namespace {

constexpr int kPageSize = 10;
constexpr int kFilteredPageSize = 20;

void RefreshEntertainmentTables() { NetMngr::TrySend("a/QDGetEntertainmentTables"); }

}  // namespace

QUORVEL_COMPONENT(HallBottomPanel);

void HallBottomPanel::OnCreate() {
  chatScroller = Child<ChatScroller>("ChatScroller");
  pager.Bind(this, chatScroller->View(), [this](int page) { return GetGameInfo(page); });
  OnTap("Top/Button", [] { HallManager::singleton->screenMatch->ShowView(); });
}

void HallBottomPanel::OnAddStart() {
  TouchMove::ClearActions();
  filter.reset();
  ShowEntertainmentOnly();
  pager.Restart();
}

void HallBottomPanel::Filter(GameFilter wanted) {
  filter = std::move(wanted);
  pager.Restart();
}

bool HallBottomPanel::GetGameInfo(int page) const {
  if (!filter) return NetMngr::TrySend("a/QDGetGameInfo", {page, kPageSize});
  return NetMngr::Send("a/QDScreenMatch",
                       {filter->smallBlind, filter->seats, filter->insurance, filter->ante,
                        filter->straddle, page, kFilteredPageSize});
}

void HallBottomPanel::ShowEntertainmentOnly() {
  ListRows rows;
  entertainment.AppendEntertainmentRows(rows);
  chatScroller->ShowPage(1, std::move(rows));
  RefreshEntertainmentTables();
}

void HallBottomPanel::SetHallData(const Reply& reply) {
  // Games open all the time, so "allPage" does not end the list: only a refusal does.
  pager.Answered();
  std::set<std::string> seen;
  if (pager.IsFirstPage()) {
    ShowEntertainmentOnly();
    for (const ListRow& row : chatScroller->GetDatas()) seen.insert(row.Text("ID"));
  }
  ListRows rows;
  for (const Reply& record : reply.ListOrEmpty("gameInfo")) {
    const GameInfoRecord game = GameInfoRecord::From(record);
    if (game.roomId.empty() || EntertainmentRooms::IsEntertainmentBackingRoom(game)) continue;
    if (seen.insert(game.roomId).second) rows.push_back(game.ToRow());
  }
  chatScroller->SetDatas(pager.Page(), std::move(rows));
}

void HallBottomPanel::ShowRefusal(const Reply& reply) {
  const bool firstPage = pager.IsFirstPage();
  pager.Failed();
  if (firstPage) ShowEntertainmentOnly();
  if (reply.Message() != "暂无更多数据") return PopupCommon::ShowReply(reply);
  if (!firstPage) PopupCommon::Show("暂无更多牌局");
}

void HallBottomPanel::ApplyEntertainmentTables(const Reply& reply) {
  if (!reply.Succeeded() || !reply["tables"].IsList()) return;
  entertainment.MergeEntertainmentOccupancy(reply.List("tables"), chatScroller->GetDatas());
}

}  // namespace quorvel
