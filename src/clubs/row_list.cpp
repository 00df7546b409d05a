/*
 * Builds one row from a template for each reply entry that is a map, and switches a placeholder
 * for an empty reply. Bind must run first, since the other methods use the nodes it finds.
 */
#include "clubs/row_list.h"

#include "clubs/club_row.h"
#include "engine/template/template.h"
#include "engine/ui/scroll_view.h"

namespace quorvel {

void RowList::Bind(const Ref<Node>& holder, std::string rowTemplate, std::string_view rowParent) {
  view = holder->Child<ScrollView>("Scroll View");
  content = view->Child(rowParent);
  placeholder = holder->Child("tip");
  path = std::move(rowTemplate);
}

void RowList::Show(const std::vector<Reply>& entries) {
  ClearList();
  Append(entries);
  ShowPlaceholder(entries.empty());
}

void RowList::Append(const std::vector<Reply>& entries) {
  for (const Reply& entry : entries) {
    if (entry.IsMap()) Instantiate(path, content)->Get<ClubRow>()->SetData(entry);
  }
}

void RowList::Clear() {
  ClearList();
  ShowPlaceholder(false);
  view->ScrollTo(0);
}

void RowList::ClearList() {
  // Each child is taken for a ClubRow, so nothing else may be placed under `content`.
  for (const Ref<Node>& row : content->Children()) row->Get<ClubRow>()->DelSelf();
}

}  // namespace quorvel
