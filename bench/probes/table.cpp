// The real client at a nine-seat table, without a server, in a window without a display:
// `probe-table first` paints the table mid-hand for the first time, after a moment in the
// hall; `probe-table ring` has only the own countdown ring moving; `probe-table busy` plays hands
// from the deal to the winner, with chips, side pots and a showdown, between `Engine::Step`s that
// callgrind can count.
#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "app/client.h"
#include "core/net/message_control.h"
#include "core/net/net_mngr.h"
#include "core/shell/static_function.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "figures.h"
#include "nine_seats.h"

namespace quorvel {
namespace {

constexpr double kWholeScreen = 720.0 * 1280.0;

void PlayHand() {
  Deal();
  Push("<VMCardInfo>", R"({"type":1,"cards":"214|110|307"})");
  for (int seat = 1; seat < kSeats; ++seat) {
    Push("<VMSomeOneXiaZhu>", fmt::format(R"({{"netID":"{}","opratorMode":"{}","zhuma":"2888888",
        "leftMoney":"6000000","isQiPaiAndShowPai":"0","zhuatou":"0"}})",
                                          seat, 1 + seat % 2));
  }
  Push("<VMCardInfo>", R"({"type":2,"cards":"411"})");
  Push("<VMCardInfo>", R"({"type":3,"cards":"202"})");
  Push("<VMPot>", R"({"potCoin":28888888})");
  Push("<VMSidePot>", R"({"potCoin":[1888888,2888888,3888888]})");
  Push("<coinFlyTocenter>");
  for (int seat = 1; seat < kSeats; ++seat) {
    Push("<ShowPai>", fmt::format(R"({{"netID":{0},"cards":"10{1}|410|30{1}|213",
        "showCard":"10{1}|30{1}","cardsType":"两对","showAnimation":1}})",
                                  seat, seat % 8 + 2));
  }
  Pass(1);
  Push("<VMWinner>",
       R"({"winnerList":[{"netID":0,"winCoin":27000000},{"netID":1,"winCoin":1888888}]})");
  Pass(3);
  Push("<smallRoundEnd>");
  Pass(2);
}

// Frames in real time, as a player who looks at the screen for that long sees them.
void Linger(double seconds) {
  for (const double end = NowMilliseconds() + seconds * 1000; NowMilliseconds() < end;) {
    Engine::Get().Step();
    std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameSeconds));
  }
}

// The painting of the table as it first meets the eye, mid-hand: its pictures are decoded and
// copied to the renderer then.
double PaintOfFirstFrame(const char* scene) {
  Engine& engine = Engine::Get();
  const double before = engine.PaintSeconds();
  StaticFunction::ChangeScene(scene);
  engine.Step();
  return 1000 * (engine.PaintSeconds() - before);
}

void MeasureFirstPaint() {
  // A player looks at the hall for a moment before a table opens.
  StaticFunction::ChangeScene("Main");
  Linger(0.5);
  Report("scene_paint_ms", PaintOfFirstFrame("Game"));
  Pass(1);
  PaintOfFirstFrame("Main");
  Pass(1);
  Report("scene_again_paint_ms", PaintOfFirstFrame("Game"));
}

void MeasureRing() {
  constexpr double kSeconds = 5;
  Engine& engine = Engine::Get();
  Deal();
  OwnTurn();
  Pass(1);
  const int64_t drawn = engine.FramesDrawn();
  const int64_t pixels = engine.PixelsPainted();
  const double painting = engine.PaintSeconds();
  const std::clock_t start = std::clock();
  StaticFunction::_instance->After(kSeconds, [&engine] { engine.Quit(); });
  engine.Run();
  const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const double frames = std::max<double>(static_cast<double>(engine.FramesDrawn() - drawn), 1);
  Report("frames_per_second", frames / kSeconds);
  Report("percent_of_screen",
         100 * static_cast<double>(engine.PixelsPainted() - pixels) / frames / kWholeScreen);
  Report("paint_ms", 1000 * (engine.PaintSeconds() - painting) / frames);
  Report("percent_of_core", 100 * cpu / kSeconds);
}

// Kept out of line, for callgrind to count what it runs.
[[gnu::noinline]] void MeasureBusyTable(int hands) {
  Engine& engine = Engine::Get();
  const int64_t drawn = engine.FramesDrawn();
  const int64_t pixels = engine.PixelsPainted();
  for (int hand = 0; hand < hands; ++hand) PlayHand();
  const double frames = static_cast<double>(engine.FramesDrawn() - drawn);
  Report("painted_frames", frames);
  Report("percent_of_screen",
         100 * static_cast<double>(engine.PixelsPainted() - pixels) / frames / kWholeScreen);
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  using namespace quorvel;
  const std::string_view what = argc > 1 ? argv[1] : "";
  SetConsoleLogLevel(LogLevel::Error);
  NetMngr::makeConnection = [](MessageControl&) { return std::make_unique<NoConnection>(); };
  const Platform platform(Platform::Kind::Recording);
  // `busy N draw-lists` makes the draw lists and hands them to no renderer.
  const bool drawsLists = argc > 3 && argv[3] == std::string_view("draw-lists");
  auto window = drawsLists ? nullptr : std::make_unique<Window>(Window::Kind::Offscreen, "");
  // As a window on a display draws each frame.
  if (window) window->DrawUnseen(true);
  Engine engine(std::move(window));
  StartClient();
  Pass(1);
  if (what == "first") MeasureFirstPaint();
  SitDown();
  if (what == "first") {
    // The nine seats mid-hand, painted whole for the first time.
    Deal();
    const double before = engine.PaintSeconds();
    Stage::Get().Invalidate();
    engine.Step();
    Report("table_paint_ms", 1000 * (engine.PaintSeconds() - before));
  }
  if (what == "ring") MeasureRing();
  if (what == "busy") MeasureBusyTable(argc > 2 ? std::stoi(argv[2]) : 3);
}
