#include "table_features/paging/paged_panel.h"

#include <fmt/core.h>

#include "core/shell/input/touch_move.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"

namespace quorvel {

void PagedPanel::OnCreate() {
  playerContent = Child("Scroll View/Viewport/Content");
  page = Child<Label>("page");
  OnTap("BackBtn", &PagedPanel::Hide);
  OnTap("cancelBtn", &PagedPanel::Hide);
  OnTap("firstPage", [this] { GoToPage(1); });
  OnTap("lastPage", [this] { GoToPage(std::max(maxPage, 1)); });
  OnTap("prevPage", [this] {
    if (curPage > 1) GoToPage(curPage - 1);
  });
  OnTap("nextPage", [this] {
    if (curPage < maxPage) GoToPage(curPage + 1);
  });
}

void PagedPanel::OnFrame() { page->SetText(fmt::format("{}/{}", curPage, maxPage)); }

void PagedPanel::Open() {
  SetActive(true);
  GoToPage(1);
}

void PagedPanel::Hide() {
  SetActive(false);
  TouchMove::SetRunning(true);
}

void PagedPanel::GoToPage(int number) {
  curPage = number;
  AskForPage();
}

void PagedPanel::SetPageCount(int count) { maxPage = std::max(count, 1); }

void PagedPanel::ClearRows() {
  playerContent->DestroyChildren();
  Child<ScrollView>("Scroll View")->ScrollTo(0);
  Child("Empty")->SetActive(true);
}

Ref<Node> PagedPanel::AddRow(std::string_view templatePath) {
  Child("Empty")->SetActive(false);
  return Instantiate(templatePath, playerContent);
}

}  // namespace quorvel
