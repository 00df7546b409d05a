#include "records/common/paged_plane.h"

#include "engine/ui/scroll_view.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {

Signal<>& PagedPlane::BindList(std::string_view path) {
  chatScroller = Child<ChatScroller>(path);
  pager.Bind(this, [this](int page) { return AskForPage(page); });
  return chatScroller->View()->onPullPastEnd;
}

void PagedPlane::ShowPage(const Reply& reply, std::string_view key, RowMaker toRow) {
  if (!reply[key].IsList()) return pager.Failed();
  ShowRows(chatScroller, pager.Page(), reply.List(key), toRow);
  pager.Answered(reply.Int("allPage").value_or(1));
}

void PagedPlane::ShowRows(const Ref<ChatScroller>& list, int page,
                          const std::vector<Reply>& entries, RowMaker toRow) {
  ListRows datas;
  for (const Reply& entry : entries) datas.push_back(toRow(entry));
  list->ShowPage(page, std::move(datas));
  if (page == 1) list->Child("Empty")->SetActive(entries.empty());
}

ListRow CopyRow(ListRowType type, const Reply& entry,
                std::initializer_list<std::pair<const char*, const char*>> keys) {
  ListRow row{type, {}};
  for (const auto& [rowKey, entryKey] : keys) row.values[rowKey] = entry.TextOr(entryKey);
  return row;
}

}  // namespace quorvel
