// The real client in a process of its own, without a server: `probe-client start|scenes|still`, or
// `probe-client table FILE`, where each line of FILE is a time in seconds and an envelope.
#include "app/client.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "core/net/net_mngr.h"
#include "core/shell/static_function.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "figures.h"

namespace quorvel {
namespace {

class NoConnection : public Connection {
  void CreateReceiveThread() override {}
  bool _sendString(std::string, std::string) override { return true; }
  bool _sendMsg(std::string_view, const Arguments&, std::string) override { return true; }
  float GetLatency() const override { return 20; }
};

void Pass(double seconds, double frame = Engine::kFrameSeconds) {
  for (const double end = Clock::Now() + seconds; Clock::Now() < end;) Engine::Get().Step(frame);
}

double Load(const char* scene) {
  const double start = NowMilliseconds();
  StaticFunction::ChangeScene(scene);
  Engine::Get().Step();
  return NowMilliseconds() - start;
}

double Draw() {
  const double start = NowMilliseconds();
  Engine::Get().Capture();
  return NowMilliseconds() - start;
}

// A scene is shown when its first frame is drawn. Drawing it decodes and uploads its pictures; what
// a second drawing of the same frame costs is the rasteriser's, which a real window hands to the
// graphics card, so it is taken off.
void MeasureScene(const char* scene, const char* name) {
  const double loaded = Load(scene);
  const double firstDraw = Draw();
  const double drawAgain = Draw();
  Report(fmt::format("{}_first_ms", name).c_str(), loaded);
  Report(fmt::format("{}_shown_ms", name).c_str(), loaded + std::max(firstDraw - drawAgain, 0.0));
}

void MeasureScenes() {
  MeasureScene("Main", "main");
  MeasureScene("Game", "game");
  Report("main_again_ms", Load("Main"));
  Report("game_again_ms", Load("Game"));
}

// The hall's pictures come over HTTP in real time, which the stepped clock outruns: they may land
// in the first second of the client's own loop, so the still hall is counted after that.
void MeasureStillScreen() {
  constexpr double kSettling = 1;
  constexpr double kSeconds = 5;
  Engine& engine = Engine::Get();
  Load("Main");
  Pass(1);
  int64_t drawn = 0;
  int64_t frames = 0;
  std::clock_t start = 0;
  StaticFunction::_instance->After(kSettling, [&] {
    drawn = engine.FramesDrawn();
    frames = Clock::Frame();
    start = std::clock();
  });
  StaticFunction::_instance->After(kSettling + kSeconds, [&engine] { engine.Quit(); });
  engine.Run();
  Report("redraws", static_cast<double>(engine.FramesDrawn() - drawn));
  // Less the frame that quits.
  Report("wakeups_per_second", static_cast<double>(Clock::Frame() - frames - 1) / kSeconds);
  Report("percent_of_core", 100.0 * (std::clock() - start) / CLOCKS_PER_SEC / kSeconds);
}

void PlayRecording(const char* file) {
  Load("Game");
  Pass(0.1);
  std::ifstream recording(file);
  const double start = Clock::Now();
  double time = 0;
  for (std::string envelope; recording >> time && std::getline(recording, envelope);) {
    Pass(start + time - Clock::Now(), 0.1);
    NetMngr::regidReview({Reply::Parse(envelope)});
    // Drawn now and then, so that the pictures reach the graphics driver.
    if (envelope.find("<VMWinner>") != std::string::npos) Engine::Get().Capture();
  }
  // The last messages are handled at the table, not after the next scene change.
  Pass(0.5, 0.1);
}

// A recording holds ten hands, so these are 1,000 hands and 200 scene changes.
void MeasureTable(const char* file) {
  for (int round = 1; round <= 100; ++round) {
    Load("Main");
    Engine::Get().Capture();
    PlayRecording(file);
    if (round == 1) Report("megabytes", ResidentMegabytes());
  }
  Report("megabytes_at_end", ResidentMegabytes());
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  using namespace quorvel;
  const std::string_view what = argc > 1 ? argv[1] : "";
  SetConsoleLogLevel(LogLevel::Warning);
  NetMngr::makeConnection = [](MessageControl&) { return std::make_unique<NoConnection>(); };
  const Platform platform(Platform::Kind::Recording);
  Engine engine(std::make_unique<Window>(Window::Kind::Offscreen, ""));
  StartClient();
  engine.Step();
  engine.Capture();
  if (what == "start") Report("first_frame_at", NowMilliseconds());

  Pass(3);
  if (what == "scenes") MeasureScenes();
  if (what == "still") MeasureStillScreen();
  if (what == "table" && argc > 2) MeasureTable(argv[2]);
}
