#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"
#include "uikit/list/list_row.h"
#include "uikit/list/pager.h"

namespace quorvel {

class ChatScroller;

// A screen with one recycled list that the server fills page by page.
class PagedPlane : public BasePlane {
 public:
  // The server refused the page.
  void PageFailed() { pager.Failed(); }

 protected:
  using RowMaker = ListRow (*)(const Reply& entry);

  static constexpr int showPage = 10;  // rows to a page

  // The list is a "records/paged_list". Gives its pull past the end, for the next page.
  [[nodiscard]] Signal<>& BindList(std::string_view path);
  // Sends the request, and says whether it went out.
  virtual bool AskForPage(int page) = 0;
  // A reply without a list under `key` leaves the rows as they are.
  void ShowPage(const Reply& reply, std::string_view key, RowMaker toRow);
  // Page 1 replaces the list's rows and decides on its empty note.
  static void ShowRows(const Ref<ChatScroller>& list, int page, const std::vector<Reply>& entries,
                       RowMaker toRow);

  Ref<ChatScroller> chatScroller;
  Pager pager;
};

// A row whose values are copied from an entry: {row key, entry key}.
ListRow CopyRow(ListRowType type, const Reply& entry,
                std::initializer_list<std::pair<const char*, const char*>> keys);

}  // namespace quorvel
