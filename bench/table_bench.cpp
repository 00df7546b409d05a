#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "app/client.h"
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

// A hand from the deal to the winner.
constexpr int kFramesPerDeal = 240;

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

// What happens to the table at that frame of a hand: the deal, bets, the board, pots and side pots,
// the showdown, and chips flying to the winner.
void PlayFrame(int frame) {
  GameUIManager& screen = *GameUIManager::GetSingleton();
  Paicontrol& cards = *Paicontrol::GetInstance();
  switch (frame) {
    case 0:
      cards.SmallRoundOver();
      return screen.GameStart(Reply::Parse(R"({"cards":"114|213","netID":"0|1|2|3|4|5|6|7|8"})"));
    case 60:
      for (int seat = 1; seat < 9; ++seat) {
        screen.somneOneXiaZhu(Reply::Parse(fmt::format(
            R"({{"netID":"{}","opratorMode":"{}","zhuma":"2888888","leftMoney":"6000000",
                "isQiPaiAndShowPai":"0","zhuatou":"0"}})",
            seat, 1 + seat % 2)));
      }
      return cards.FaPaiDeskCenterLeft(Reply::Parse(R"({"type":1,"cards":"214|110|307"})"));
    case 90:
      cards.FaPaiDeskCenterLeft(Reply::Parse(R"({"type":2,"cards":"411"})"));
      return cards.FaPaiDeskCenterLeft(Reply::Parse(R"({"type":3,"cards":"202"})"));
    case 110:
      cards.coinFlyTocenter726();
      screen.SetDichi(Reply::Parse(R"({"potCoin":28888888})"));
      return screen.showBianchi(Reply::Parse(R"({"potCoin":[1888888,2888888,3888888]})"));
    case 130:
      for (int seat = 1; seat < 9; ++seat) {
        cards.showPai(Reply::Parse(fmt::format(R"({{"netID":{0},"cards":"10{1}|410|30{1}|213",
            "showCard":"10{1}|30{1}","cardsType":"两对","showAnimation":1}})",
                                               seat, seat % 8 + 2)));
      }
      return;
    case 170:
      return cards.ShowWinner(Reply::Parse(
          R"({"winnerList":[{"netID":0,"winCoin":27000000},{"netID":1,"winCoin":1888888}]})"));
    default:
      return;
  }
}

// Goal: a frame (update, layout and draw list) takes at most 1 ms at the median and 2 ms at the
// 99th percentile. The frames begin with the table's first paint.
void NineSeatDealFrame(benchmark::State& state) {
  const Platform platform(Platform::Kind::Recording);
  Engine engine;
  ConnectFeatures();
  StaticData::isReplay = false;
  Instantiate("table/game", Stage::Get().SceneLayer());
  GameManager::GetSingleton()->setPlayInfo(NinePlayers());

  std::vector<double> frameTimes;
  const int64_t drawn = engine.FramesDrawn();
  for ([[maybe_unused]] auto frame : state) {
    const auto start = std::chrono::steady_clock::now();
    PlayFrame(static_cast<int>(frameTimes.size() % kFramesPerDeal));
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
BENCHMARK(NineSeatDealFrame)->Iterations(12 * kFramesPerDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
