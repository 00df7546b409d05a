#include "records/common/paged_plane.h"

#include "uikit/list/chat_scroller.h"

namespace quorvel {

void PagedPlane::BindList(std::string_view path) {
  chatScroller = Child<ChatScroller>(path);
  pager.Bind(this, chatScroller->View(), [this](int page) { return AskForPage(page); });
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
