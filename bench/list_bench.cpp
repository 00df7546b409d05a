#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "engine/ui/scroll_view.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {
namespace {

ListRows Games(int count) {
  ListRows rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({ListRowType::TableRow,
                    {{"ID", std::to_string(100000 + i)},
                     {"URL", "sys_head_03"},
                     {"DeskName", "周五夜局" + std::to_string(i % 100)},
                     {"Name", "林间"},
                     {"Chouma", "1|2|0"},
                     {"Persion", "3|9"},
                     {"Time", "1.5h"},
                     {"isStarting", "2"}}});
  }
  return rows;
}

// Goal: 10,000 rows cost at most 1.5 times 100 rows, with the same number of views.
void ScrollingFrame(benchmark::State& state) {
  const Platform platform(Platform::Kind::Recording);
  Engine engine;
  const auto list =
      InstantiateXml("<ChatScroller/>", Stage::Get().SceneLayer())->Get<ChatScroller>();
  list->ShowPage(1, Games(static_cast<int>(state.range())));
  const Ref<ScrollView> view = list->View();
  view->ScrollTo(view->MaxOffset() / 2);
  float speed = 30;
  const int64_t drawn = engine.FramesDrawn();
  for ([[maybe_unused]] auto frame : state) {
    if (view->Offset() <= 0 || view->Offset() >= view->MaxOffset() - 1) speed = -speed;
    view->ScrollTo(view->Offset() + speed);
    engine.Step();
  }
  // Each step must lay out and paint the moved rows.
  state.counters["drawn_per_step"] =
      static_cast<double>(engine.FramesDrawn() - drawn) / static_cast<double>(state.iterations());
  state.counters["views"] = view->Content()->ChildCount() + list->Child("Pool")->ChildCount();
}
BENCHMARK(ScrollingFrame)->Arg(100)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
