// The real client in a process of its own, without a server: `probe-client start|still`,
// `probe-client scenes|first-frames FILE`, where each line of FILE is a name and an envelope, or
// `probe-client table FILE`, where each line of FILE is a time in seconds and an envelope.
#include "app/client.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <thread>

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

using Recording = std::map<std::string, std::vector<Reply>>;

// Each line of the file: a name, then an envelope.
Recording ReadRecording(const char* file) {
  Recording recording;
  std::ifstream lines(file);
  for (std::string name, envelope; lines >> name && std::getline(lines, envelope);) {
    recording[name].push_back(Reply::Parse(envelope));
  }
  return recording;
}

// As if the server had sent them at once: each is handled on a fixed step of its own.
void Receive(const std::vector<Reply>& messages) {
  for (const Reply& message : messages) NetMngr::regidReview({message});
  for (size_t step = 0; step <= messages.size(); ++step) Engine::Get().Step(Clock::kFixedStep);
}

// Frames in real time, as a player who looks at the screen for that long sees them.
void Linger(double seconds) {
  for (const double end = NowMilliseconds() + seconds * 1000; NowMilliseconds() < end;) {
    Engine::Get().Step();
    std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameSeconds));
  }
}

// The hall, until its first page of games is drawn.
double ShowHall(const Recording& recording) {
  const double start = NowMilliseconds();
  StaticFunction::ChangeScene("Main");
  Engine::Get().Step();
  Receive(recording.at("main"));
  return NowMilliseconds() - start;
}

// From the reply that enters the table, which switches the scene, until the table's state is
// drawn. The screen asks for the state on the frame after it starts.
double ShowTable(const Recording& recording) {
  const double start = NowMilliseconds();
  Receive(recording.at("enter"));
  Engine::Get().Step();
  Receive(recording.at("game"));
  return NowMilliseconds() - start;
}

// A scene is shown when its first frame is drawn. Drawing it decodes and uploads its pictures; what
// a second drawing of the same frame costs is the rasteriser's, which a real window hands to the
// graphics card, so it is taken off.
void MeasureScene(const char* name, double loaded) {
  const double firstDraw = Draw();
  const double drawAgain = Draw();
  Report(fmt::format("{}_first_ms", name).c_str(), loaded);
  Report(fmt::format("{}_shown_ms", name).c_str(), loaded + std::max(firstDraw - drawAgain, 0.0));
}

// A player looks at the hall for a moment before a table opens.
void MeasureScenes(const char* file) {
  const Recording recording = ReadRecording(file);
  MeasureScene("main", ShowHall(recording));
  Linger(0.5);
  MeasureScene("game", ShowTable(recording));
  Linger(0.5);
  Report("main_again_ms", ShowHall(recording));
  Linger(0.5);
  Report("game_again_ms", ShowTable(recording));
}

// Kept out of line, for callgrind to count each scene from its start to its first frame. The empty
// statement after the call keeps it from becoming a jump, whose end callgrind would not see.
[[gnu::noinline]] void FirstFrameOfMain(const Recording& recording) {
  ShowHall(recording);
  asm volatile("" ::: "memory");
}
[[gnu::noinline]] void FirstFrameOfGame(const Recording& recording) {
  ShowTable(recording);
  asm volatile("" ::: "memory");
}

// Each for the first time in the process, drawn into the window as a display would draw it.
void CountFirstFrames(const char* file) {
  const Recording recording = ReadRecording(file);
  FirstFrameOfMain(recording);
  Linger(0.5);
  FirstFrameOfGame(recording);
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
  Engine::Get().Capture();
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

// A recording holds ten hands, so these are 1,000 hands and 200 scene changes. The peak is that of
// the first table: its entry, and its first ten hands.
void MeasureTable(const char* file) {
  for (int round = 1; round <= 100; ++round) {
    Load("Main");
    Engine::Get().Capture();
    if (round == 1) ForgetPeakMemory();
    PlayRecording(file);
    if (round == 1) {
      Report("megabytes", ResidentMegabytes());
      Report("peak_megabytes", PeakResidentMegabytes());
    }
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
  auto window = std::make_unique<Window>(Window::Kind::Offscreen, "");
  window->DrawUnseen(what == "first-frames");
  Engine engine(std::move(window));
  StartClient();
  engine.Step();
  engine.Capture();
  if (what == "start") Report("first_frame_at", NowMilliseconds());

  Pass(3);
  if (what == "scenes" && argc > 2) MeasureScenes(argv[2]);
  if (what == "first-frames" && argc > 2) CountFirstFrames(argv[2]);
  if (what == "still") MeasureStillScreen();
  if (what == "table" && argc > 2) MeasureTable(argv[2]);
}
