#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class Label;

// A screen over the table that shows one page of rows at a time; see paged_panel.xml. The table
// shows it directly, not through its navigator.
class PagedPanel : public BasePlane {
 public:
  // Shows it at page 1. Pausing the table's swipes is up to the caller; hiding resumes them.
  void Open();
  void Hide();

  int curPage = 1;
  int maxPage = 0;  // until the first reply

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnAddStart() override { GoToPage(1); }
  virtual void AskForPage() = 0;
  void SetPageCount(int count);
  void GoToPage(int number);
  void ClearRows();
  Ref<Node> AddRow(std::string_view templatePath);

 private:
  Ref<Node> playerContent;
  Ref<Label> page;
};

}  // namespace quorvel
