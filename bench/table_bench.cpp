#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/shell/static_data.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"

namespace quorvel {
namespace {

constexpr int kFramesPerDeal = 135;

Reply NinePlayers() {
  constexpr int kSeats = 9;
  std::vector<std::string> players;
  players.reserve(kSeats);
  for (int seat = 0; seat < kSeats; ++seat) {
    players.push_back(fmt::format(R"({{"netID":{0},"id":{0},"playName":"第{0}位玩家",
        "headURL":"sys_head_1{0}","playCoin":8888888,"betMoney":20}})",
                                  seat));
  }
  return Reply::Parse(fmt::format(R"({{"MyOwnnetID":0,"playinfoList":[{}]}})", Join(players, ",")));
}

// Goal: a frame (update, layout and draw list) takes at most 1 ms at the median and 2 ms at the
// 99th percentile.
void NineSeatDealFrame(benchmark::State& state) {
  const Platform platform(Platform::Kind::Recording);
  Engine engine;
  StaticData::isReplay = false;
  Instantiate("table/game", Stage::Get().SceneLayer());
  GameManager::GetSingleton()->setPlayInfo(NinePlayers());
  const Reply deal = Reply::Parse(R"({"cards":"114|213","netID":"0|1|2|3|4|5|6|7|8"})");

  std::vector<double> frameTimes;
  const int64_t drawn = engine.FramesDrawn();
  for ([[maybe_unused]] auto frame : state) {
    const auto start = std::chrono::steady_clock::now();
    if (frameTimes.size() % kFramesPerDeal == 0) {
      Paicontrol::GetInstance()->SmallRoundOver();
      GameUIManager::GetSingleton()->GameStart(deal);
    }
    engine.Step();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    frameTimes.push_back(taken.count());
  }
  state.counters["drawn_per_step"] =
      static_cast<double>(engine.FramesDrawn() - drawn) / static_cast<double>(frameTimes.size());
  std::ranges::sort(frameTimes);
  state.counters["median_ms"] = frameTimes[frameTimes.size() / 2];
  state.counters["p99_ms"] = frameTimes[frameTimes.size() * 99 / 100];
}
BENCHMARK(NineSeatDealFrame)->Iterations(20 * kFramesPerDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
