#pragma once

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "uikit/list/list_row.h"

namespace quorvel {

class ItemChatScroller;
class ScrollView;

// The recycled list behind every long list. Only the rows around the viewport have views, and those
// are bound on every frame, so an edit of a row shows at once; its height is measured only when the
// rows are set.
class ChatScroller : public Component {
 public:
  // What a paged screen calls: page 1 replaces the rows, a later one is appended.
  void ShowPage(int page, ListRows rows);

  // Shows this very list, so that the caller may go on editing it.
  void SetDatas(std::shared_ptr<ListRows> rows);
  void AppendDatas(ListRows rows);
  // Drops the rows and goes back to the top.
  void ClearList();

  ListRows& GetDatas() { return *datas; }
  int DataLength() const { return static_cast<int>(datas->size()); }
  // For a running log: the first row goes when the list has grown long.
  void AddDataAt(int index, ListRow row);
  void RemoveDataAt(int index);
  void MoveToEnd();

  Ref<ScrollView> View() const;

  // The head pictures that the rows of all lists hold.
  static std::set<std::string> CollectInUseHeadUrls();

 private:
  void OnCreate() override;
  void OnFrame() override { RefreshShow(); }
  void OnDestroy() override;

  void Refresh();
  void RefreshShow();
  Ref<ItemChatScroller> TakeView();
  void RecycleModelsOutside(int first, int last);

  std::shared_ptr<ListRows> datas = std::make_shared<ListRows>();
  std::vector<float> rowTops;  // below the content's top, as of the last measuring
  std::map<int, Ref<ItemChatScroller>> modelList;
  Ref<ItemChatScroller> tempItem;  // measures rows and is never shown
};

}  // namespace quorvel
