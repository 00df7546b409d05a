#include "uikit/list/chat_scroller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/template/template.h"
#include "engine/ui/scroll_view.h"
#include "uikit/list/head_cache.h"
#include "uikit/list/item_chat_scroller.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr const char* kRowTemplate = "uikit/list/type";
constexpr double kSweepInterval = 600;
constexpr int kLongestLog = 130;

std::vector<Ref<ChatScroller>> liveScrollers;

Routine OnNextFrame(std::function<void()> call) {
  co_await NextFrame();
  call();
}

Routine ClearOneHeadAFrame(std::vector<std::string> urls) {
  for (const std::string& url : urls) {
    ChatScroller::ClearHeadTexture(url);
    co_await NextFrame();
  }
}

}  // namespace

QUORVEL_COMPONENT(ChatScroller);

void ChatScroller::OnCreate() {
  liveScrollers.emplace_back(this);
  UiTextCompat::FixScrollRectMasks(node);
  Every(kSweepInterval, VMClearHeadTexture);
}

void ChatScroller::OnDestroy() {
  std::erase(liveScrollers, this);
  if (liveScrollers.empty()) HeadCache::KeepOnly({});
}

std::set<std::string> ChatScroller::CollectInUseHeadUrls() {
  std::set<std::string> urls;
  for (const Ref<ChatScroller>& list : liveScrollers) {
    for (const ListRow& row : *list->datas) urls.insert({row.Text("HeadUrl"), row.Text("URL")});
  }
  return urls;
}

bool ChatScroller::IsHeadUrlInUse(const std::string& url) {
  return !url.empty() && CollectInUseHeadUrls().contains(url);
}

void ChatScroller::ClearHeadTexture(const std::string& url) {
  if (!IsHeadUrlInUse(url)) HeadCache::Drop(url);
}

void ChatScroller::ClearHeadTexture(std::vector<std::string> urls) {
  StartRoutine(ClearOneHeadAFrame(std::move(urls)));
}

void ChatScroller::VMClearHeadTexture() {
  LogDebug("清理多余头像=====");
  HeadCache::KeepOnly(CollectInUseHeadUrls());
}

Ref<ScrollView> ChatScroller::View() const { return node->Get<ScrollView>(); }

void ChatScroller::ShowPage(int page, ListRows rows) {
  if (page <= 1) ClearList();
  SetDatas(page, std::move(rows));
}

void ChatScroller::SetDatas(std::shared_ptr<ListRows> rows) {
  datas = rows ? std::move(rows) : std::make_shared<ListRows>();
  RecycleAllModels();
  Refresh();
}

void ChatScroller::SetDatas(int /*index*/, ListRows rows) {
  std::ranges::move(rows, std::back_inserter(*datas));
  Refresh();
}

void ChatScroller::ClearList() {
  SetDatas(nullptr);
  View()->ScrollTo(0);
}

void ChatScroller::AddDataAt(int index, ListRow row) {
  datas->insert(datas->begin() + std::clamp(index, 0, DataLength()), std::move(row));
  LogDebug("当前列表存放的数据个数：{}", DataLength());
  if (DataLength() >= kLongestLog) datas->erase(datas->begin());
  Refresh();
}

void ChatScroller::RemoveDataAt(int index) {
  if (index < 0 || index >= DataLength()) return;
  datas->erase(datas->begin() + index);
  Refresh();
}

void ChatScroller::MoveToEnd() {
  StartRoutine(OnNextFrame([this] { View()->ScrollTo(View()->MaxOffset()); }));
}

void ChatScroller::DelayRefreshShow() {
  StartRoutine(OnNextFrame([this] { RefreshShow(); }));
}

void ChatScroller::Refresh() {
  if (!tempItem && !datas->empty()) {
    tempItem = Instantiate(kRowTemplate, Child("Measure"))->Get<ItemChatScroller>();
  }
  rowTops.clear();
  float height = 0;
  for (const ListRow& row : *datas) {
    rowTops.push_back(height);
    tempItem->SetData(row);
    height += tempItem->GetHeight();
  }
  View()->Content()->SetHeight(height);
  RefreshShow();
}

// Views go to the row that crosses the viewport's top, those inside it, and one more below.
void ChatScroller::RefreshShow() {
  if (!IsActive()) return;
  // The caller may have shortened a shared list since it was measured.
  const auto end = rowTops.begin() + std::min(std::ssize(rowTops), std::ssize(*datas));
  const auto firstFrom = [&](float y) {
    return static_cast<int>(std::lower_bound(rowTops.begin(), end, y) - rowTops.begin());
  };
  const float top = View()->Offset();
  const int first = std::max(0, firstFrom(top) - 1);
  const int last =
      std::min(firstFrom(top + node->Height()), static_cast<int>(end - rowTops.begin()) - 1);

  RecycleModelsOutside(first, last);
  for (int index = first; index <= last; ++index) {
    Ref<ItemChatScroller>& view = modelList[index];
    if (!view) view = TakeView();
    view->node->SetY(-rowTops[index]);
    view->SetData((*datas)[index]);
  }
}

Ref<ItemChatScroller> ChatScroller::TakeView() {
  const Ref<Node> parked = Child("Pool")->ChildAt(0);
  if (parked) parked->SetParent(View()->Content());
  return (parked ? parked : Instantiate(kRowTemplate, View()->Content()))->Get<ItemChatScroller>();
}

void ChatScroller::RecycleModel(const Ref<ItemChatScroller>& view) {
  if (view) view->node->SetParent(Child("Pool"));
}

void ChatScroller::RecycleModelsOutside(int first, int last) {
  std::erase_if(modelList, [&](const auto& entry) {
    const auto& [index, view] = entry;
    if (index >= first && index <= last) return false;
    RecycleModel(view);
    return true;
  });
}

}  // namespace quorvel
