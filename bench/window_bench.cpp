// What the real client's window costs a player's machine: the whole process, every thread of it,
// measured from outside while the client runs its own loop in a window on a display that presents
// (probes/window.cpp). scripts/bench makes the display with Xvfb and names it in
// QUORVEL_BENCH_DISPLAY; without one these are skipped. Each figure is taken beside its floor, a
// bare window on the same display and renderer (probes/bare_window.cpp), by turns.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/resources.h"
#include "engine/platform/files.h"
#include "practice_server/server.h"

extern char** environ;

namespace quorvel {
namespace {

using Environment = std::vector<std::string>;

// The renderers that a player's machine may end up with.
const std::map<std::string, Environment> kRenderers = {
    {"opengl", {}},
    {"software", {"SDL_RENDER_DRIVER=software"}},
    // As where the system has no OpenGL library at all.
    {"no_opengl", {"SDL_OPENGL_LIBRARY=/nonexistent", "SDL_VIDEO_EGL_DRIVER=/nonexistent"}},
};

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// What the kernel has counted for a process, all its threads together.
struct Sample {
  double cpuSeconds = 0;
  double wakeups = 0;  // times a thread went to sleep and so was woken again
  double peakMegabytes = 0;
  double residentMegabytes = 0;
  std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
};

double StatusMegabytes(const std::string& status, const char* key) {
  const size_t found = status.find(key);
  return found == std::string::npos
             ? 0
             : std::stod(status.substr(found + std::strlen(key))) / 1e3 * 1.024;
}

std::optional<Sample> Take(pid_t pid) {
  Sample sample;
  const std::filesystem::path process = fmt::format("/proc/{}", pid);
  std::ifstream statFile(process / "stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), {});
  const size_t name = stat.rfind(')');
  if (name == std::string::npos) return std::nullopt;
  // After the name: state, then fields 4 to 13, then user and system time.
  std::istringstream fields(stat.substr(name + 2));
  std::string skipped;
  for (int field = 3; field <= 13; ++field) fields >> skipped;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  sample.cpuSeconds = (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));

  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) {
        sample.wakeups += std::stod(line.substr(24));
      }
    }
  }
  std::ifstream statusFile(process / "status");
  const std::string status((std::istreambuf_iterator<char>(statusFile)), {});
  sample.peakMegabytes = StatusMegabytes(status, "VmHWM:");
  sample.residentMegabytes = StatusMegabytes(status, "VmRSS:");
  return sample;
}

// A probe in a process of its own, on the display, whose standard output is read here.
class Probe {
 public:
  Probe(const std::string& name, const std::vector<std::string>& arguments,
        const Environment& extra) {
    const std::string program = (AssetsFolder().parent_path() / "bin" / name).string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    Environment environment{fmt::format("DISPLAY={}", std::getenv("QUORVEL_BENCH_DISPLAY"))};
    for (char** variable = environ; *variable; ++variable) {
      if (!std::string_view(*variable).starts_with("DISPLAY=")) environment.emplace_back(*variable);
    }
    environment.insert(environment.end(), extra.begin(), extra.end());

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    // What the display and sound libraries say is no figure, but it may tell why a probe failed.
    const std::string log = (AssetsFolder().parent_path() / (name + ".log")).string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int failed =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    output = pipe[0];
    if (failed) throw std::runtime_error("cannot start " + program);
  }

  ~Probe() {
    if (pid > 0 && !exitStatus) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ::close(output);
  }

  // Until the probe prints "ready"; false if it ended first or took too long.
  bool WaitUntilReady(std::chrono::seconds patience = std::chrono::seconds(90)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string text;
    while (text.find("ready\n") == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd wanted{.fd = output, .events = POLLIN};
      if (left.count() <= 0 || ::poll(&wanted, 1, static_cast<int>(left.count())) <= 0) {
        return false;
      }
      char chunk[256];
      const ssize_t count = ::read(output, chunk, sizeof chunk);
      if (count <= 0) return false;
      text.append(chunk, static_cast<size_t>(count));
    }
    return true;
  }

  pid_t Pid() const { return pid; }

  // Waits for the end; what went wrong, if anything.
  std::string Finish() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    exitStatus = status;
    if (WIFSIGNALED(status)) return fmt::format("crashed ({})", strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0)
      return fmt::format("failed (exit status {})", WEXITSTATUS(status));
    return "";
  }

 private:
  pid_t pid = -1;
  int output = -1;
  std::optional<int> exitStatus;
};

struct Measured {
  double percentOfCore = 0;
  double wakeupsPerSecond = 0;
  double peakMegabytes = 0;  // VmHWM, from exec
  double residentMegabytes = 0;
  double load = 0;
  std::string failure;  // empty when it ran to its end
};

// Runs a probe that prints "ready" and goes on for `seconds` of its own loop.
Measured MeasureProbe(const std::string& name, std::vector<std::string> arguments,
                      const Environment& environment, double seconds) {
  arguments.push_back(fmt::format("{}", seconds));
  Probe probe(name, arguments, environment);
  Measured measured;
  std::optional<Sample> first;
  std::optional<Sample> last;
  // The first frames of the client's own loop are not yet what it does while it runs.
  const auto settle = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
  if (probe.WaitUntilReady() && (settle(), first = Take(probe.Pid()))) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    last = Take(probe.Pid());
  }
  measured.failure = probe.Finish();
  if (!last) {
    if (measured.failure.empty()) measured.failure = "never became ready";
    return measured;
  }
  const double elapsed = std::chrono::duration<double>(last->at - first->at).count();
  measured.percentOfCore = 100 * (last->cpuSeconds - first->cpuSeconds) / elapsed;
  measured.wakeupsPerSecond = (last->wakeups - first->wakeups) / elapsed;
  measured.peakMegabytes = last->peakMegabytes;
  measured.residentMegabytes = last->residentMegabytes;
  measured.load = LoadAverage();
  return measured;
}

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("QUORVEL_BENCH_DISPLAY")) return true;
  state.SkipWithError("no display could be made (Xvfb is missing)");
  return false;
}

constexpr double kSeconds = 5;

// What every window probe reports of the client beside its floor; false, with the failure as the
// run's label, when the probe failed.
bool RecordClient(benchmark::State& state, const Measured& client, const Measured& floor) {
  state.counters["load"] = client.load;
  if (!client.failure.empty()) {
    state.SetLabel(client.failure);
    state.counters["failed"] = 1;
    return false;
  }
  state.counters["percent_of_core"] = client.percentOfCore;
  state.counters["wakeups_per_second"] = client.wakeupsPerSecond;
  state.counters["peak_above_floor_mb"] = client.peakMegabytes - floor.peakMegabytes;
  state.counters["floor_peak_megabytes"] = floor.peakMegabytes;
  return true;
}

// Goal: at most 8 % of a core in Xvfb's OpenGL, 5 % in a software renderer. A failure of the
// client's window is a figure too, so the run goes on.
void WatchedTable(benchmark::State& state, const std::string& renderer) {
  if (!HasDisplay(state)) return;
  for ([[maybe_unused]] auto once : state) {
    const Environment& environment = kRenderers.at(renderer);
    const TemporaryFolder folder;
    const Measured floor = MeasureProbe("probe-bare-window", {"window"}, environment, kSeconds);
    const Measured client =
        MeasureProbe("probe-window", {"table", folder.Path().string()}, environment, kSeconds);
    state.counters["floor_percent_of_core"] = floor.percentOfCore;
    state.counters["floor_megabytes"] = floor.residentMegabytes;
    if (!RecordClient(state, client, floor)) continue;
    state.counters["above_floor_mb"] = client.residentMegabytes - floor.residentMegabytes;
  }
}

// The practice server, on ports of its own, in real time on a thread of the benchmark.
class PracticeServer {
 public:
  PracticeServer()
      : thread([this](std::stop_token stop) {
          const auto start = std::chrono::steady_clock::now();
          std::chrono::milliseconds advanced{0};
          while (!stop.stop_requested()) {
            server.Poll(std::chrono::milliseconds(10));
            const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            server.Advance(due - std::exchange(advanced, due));
          }
        }) {}

  int Port() const { return port; }
  int WebPort() const { return webPort; }

 private:
  practice::Server server;
  int port = server.Port();
  int webPort = server.WebPort();
  std::jthread thread;
};

// Goal: at most 0.2 wake-ups a second, the whole process signed in and still in the hall. The
// peak memory of its whole life, from start through the hall's first page and what it prepares
// of a table, is taken here too, as the watched table takes its own.
void StillHall(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  for ([[maybe_unused]] auto once : state) {
    const PracticeServer server;
    const TemporaryFolder folder;
    const Measured floor = MeasureProbe("probe-bare-window", {"window"}, {}, 1);
    const Measured client = MeasureProbe("probe-window",
                                         {"hall", std::to_string(server.Port()),
                                          std::to_string(server.WebPort()), folder.Path().string()},
                                         {}, 2 * kSeconds);
    RecordClient(state, client, floor);
  }
}

// Goal: at most 8 % of a core, as for the table above, at a practice table where the server's bots
// play: deals, cards turned and chips moving besides the ring. Hands differ from one run to the
// next, so it is watched for longer.
void LiveTable(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  for ([[maybe_unused]] auto once : state) {
    const PracticeServer server;
    const TemporaryFolder folder;
    const Measured floor = MeasureProbe("probe-bare-window", {"window"}, {}, kSeconds);
    const Measured client = MeasureProbe("probe-window",
                                         {"live", std::to_string(server.Port()),
                                          std::to_string(server.WebPort()), folder.Path().string()},
                                         {}, 4 * kSeconds);
    state.counters["floor_percent_of_core"] = floor.percentOfCore;
    RecordClient(state, client, floor);
  }
}

BENCHMARK_CAPTURE(WatchedTable, opengl, "opengl")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WatchedTable, software, "software")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WatchedTable, no_opengl, "no_opengl")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LiveTable)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StillHall)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorvel
