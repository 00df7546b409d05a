// The real client in a window on a display, presenting, as a player runs it. The benchmark starts
// it under Xvfb and measures the whole process from outside while the client runs its own loop:
// `probe-window hall PORT WEB_PORT FOLDER SECONDS` signs in to a practice server and stays in the
// still hall; `probe-window live PORT WEB_PORT FOLDER SECONDS` signs in likewise and watches a
// practice table where the server's bots play hand after hand; `probe-window table FOLDER SECONDS`
// looks at the hall for a moment and then sits at a nine-seat table mid-hand, pushed by the probe
// itself, with the own countdown ring running. Each prints "ready" when the measured time begins
// and quits a little after SECONDS.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <thread>

#include "app/client.h"
#include "core/config/settings.h"
#include "core/shell/static_function.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "figures.h"
#include "nine_seats.h"

namespace quorvel {
namespace {

// Steps the engine at the pace of a display, as the driver does.
void RunFrameInRealTime() {
  static auto last = std::chrono::steady_clock::now();
  std::this_thread::sleep_until(last + std::chrono::duration<double>(Engine::kFrameSeconds));
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<double> taken = now - std::exchange(last, now);
  Engine::Get().Step(std::min(taken.count(), 0.25));
}

void Linger(double seconds) {
  for (const double end = NowMilliseconds() + seconds * 1000; NowMilliseconds() < end;) {
    RunFrameInRealTime();
  }
}

size_t Threads() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

// Until two seconds pass with no frame drawn and no thread begun or ended: the pictures have
// arrived and what the hall prepares of a table is done, whatever else runs on the machine.
void SettleDown() {
  Linger(2);
  for (int second = 0; second < 60; ++second) {
    const int64_t drawn = Engine::Get().FramesDrawn();
    const size_t threads = Threads();
    Linger(2);
    if (Engine::Get().FramesDrawn() == drawn && Threads() == threads) return;
  }
}

// The client's own loop, which sleeps while nothing moves, for the time measured and some more, so
// that a late last look from outside still finds it running.
void RunMeasured(double seconds) {
  std::printf("ready\n");
  std::fflush(stdout);
  StaticFunction::_instance->After(seconds + 3, [] { Engine::Get().Quit(); });
  Engine::Get().Run();
}

void SignIn(Driver& driver) {
  driver.Until("登录", 30);
  for (const auto& [field, text] :
       {std::pair{"/InputPhoneNumber", "demo"}, std::pair{"/InputVerificationCode", "123456"}}) {
    driver.Tap(field);
    driver.Type(text);
  }
  driver.Tap("登录");
  // In the rows of the game list.
  driver.Until("房主:", 30);
}

void StillHall(double seconds) {
  Driver driver(RunFrameInRealTime);
  SignIn(driver);
  SettleDown();
  RunMeasured(seconds);
}

// Deals, cards turned, chips and the actor's ring, as a player who looks on meets them.
void LiveTable(double seconds) {
  Driver driver(RunFrameInRealTime);
  SignIn(driver);
  driver.Tap("新手练习桌");
  // The empty seats' buttons.
  driver.Until("坐下", 30);
  Linger(3);
  RunMeasured(seconds);
}

void WatchedTable(double seconds) {
  Pass(1);
  StaticFunction::ChangeScene("Main");
  Linger(3);
  SitDown();
  Deal();
  OwnTurn(static_cast<int>(seconds) + 30);
  Linger(1);
  RunMeasured(seconds);
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  using namespace quorvel;
  const std::string_view what = argc > 1 ? argv[1] : "";
  const bool isOnline = (what == "hall" || what == "live") && argc == 6;
  if (!isOnline && !(what == "table" && argc == 4)) {
    std::fprintf(stderr,
                 "usage: probe-window hall PORT WEB_PORT FOLDER SECONDS\n"
                 "       probe-window live PORT WEB_PORT FOLDER SECONDS\n"
                 "       probe-window table FOLDER SECONDS\n");
    return 2;
  }
  SetConsoleLogLevel(LogLevel::Warning);
  if (isOnline) {
    Settings::Current().server.port = std::stoi(argv[2]);
    Settings::Current().web.origin = fmt::format("http://127.0.0.1:{}", argv[3]);
  } else {
    NetMngr::makeConnection = [](MessageControl&) { return std::make_unique<NoConnection>(); };
  }
  const Platform platform(Platform::Kind::Desktop, {.dataFolder = argv[isOnline ? 4 : 2]});
  Engine engine(std::make_unique<Window>(Window::Kind::Desktop, "Quorvel"));
  StartClient();
  const double seconds = std::stod(argv[argc - 1]);
  if (what == "hall") {
    StillHall(seconds);
  } else if (what == "live") {
    LiveTable(seconds);
  } else {
    WatchedTable(seconds);
  }
}
