#include "table_features/guess/guess_record_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/ui/slider.h"
#include "table_features/guess/guess_record_item.h"

namespace quorvel {
namespace {

constexpr int kPageSize = 10;

}  // namespace

QUORVEL_COMPONENT(GuessRecordPanel);

void GuessRecordPanel::OnCreate() {
  PagedPanel::OnCreate();
  s = Child<Slider>("Slider");
  s->onChanged.Connect(this, [this](double) { curPage = s->WholeValue(); });
  s->onReleased.Connect(this, &GuessRecordPanel::EndDrag);
}

void GuessRecordPanel::OnFrame() {
  if (Input::PointerWentDown() && s->node->CanvasRect().Contains(Input::Pointer())) BeginDrag();
  PagedPanel::OnFrame();
}

void GuessRecordPanel::BeginDrag() {
  LogDebug("拖拽开始");
  // The table would take the drag for a swipe. Hiding the panel lets swipes run again.
  TouchMove::SetRunning(false);
}

void GuessRecordPanel::EndDrag() {
  LogDebug("拖拽结束");
  GoToPage(s->WholeValue());
}

void GuessRecordPanel::AskForPage() {
  s->SetValueSilently(curPage);
  NetMngr::Send("g/getGuessRecord", {curPage, kPageSize});
}

void GuessRecordPanel::GuessRecordCallBack(const Reply& reply) {
  if (reply.Failed()) return;
  SetPageCount(reply.Int("allPage").value_or(0));
  s->SetMax(maxPage);
  ClearRows();
  for (const Reply& record : reply.ListOrEmpty("recordList")) {
    AddRow("table_features/guess/guess_item")
        ->Get<GuessRecordItem>()
        ->SetInfo(record.TextOr("title"), record.TextOr("betCoin"), record.TextOr("winCoin"));
  }
}

}  // namespace quorvel
