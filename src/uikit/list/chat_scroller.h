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
  // Appends a later page, whatever the index.
  void SetDatas(int index, ListRows rows);
  // Drops the rows and goes back to the top.
  void ClearList();

  ListRows& GetDatas() { return *datas; }
  int DataLength() const { return static_cast<int>(datas->size()); }
  // For a running log: the first row goes when the list has grown long.
  void AddDataAt(int index, ListRow row);
  void RemoveDataAt(int index);
  // Both take effect one frame later.
  void MoveToEnd();
  void DelayRefreshShow();

  Ref<ScrollView> View() const;

  // The head pictures that the rows of all lists hold.
  static std::set<std::string> CollectInUseHeadUrls();
  static bool IsHeadUrlInUse(const std::string& url);
  // Drops a cached head that no row holds; of a list, one a frame.
  static void ClearHeadTexture(const std::string& url);
  void ClearHeadTexture(std::vector<std::string> urls);

 private:
  void OnCreate() override;
  void OnFrame() override { RefreshShow(); }
  void OnDestroy() override;

  static void VMClearHeadTexture();
  void Refresh();
  void RefreshShow();
  Ref<ItemChatScroller> TakeView();
  void RecycleModel(const Ref<ItemChatScroller>& view);
  void RecycleModelsOutside(int first, int last);
  void RecycleAllModels() { RecycleModelsOutside(0, -1); }

  std::shared_ptr<ListRows> datas = std::make_shared<ListRows>();
  std::vector<float> rowTops;  // below the content's top, as of the last measuring
  std::map<int, Ref<ItemChatScroller>> modelList;
  Ref<ItemChatScroller> tempItem;  // measures rows and is never shown
};

}  // namespace quorvel
