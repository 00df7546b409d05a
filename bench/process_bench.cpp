#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/resources.h"
#include "engine/platform/files.h"
#include "practice_server/core/local_client.h"
#include "practice_server/table/tables.h"
#include "probes/figures.h"

namespace quorvel {
namespace {

using Figures = std::map<std::string, double>;

Figures RunProbe(const std::string& name, const std::string& arguments = "") {
  const std::filesystem::path program = AssetsFolder().parent_path() / "bin" / name;
  const double start = NowMilliseconds();
  FILE* output = popen(fmt::format("exec '{}' {}", program.string(), arguments).c_str(), "r");
  Figures figures;
  char key[64];
  for (double value = 0; std::fscanf(output, "%63s %lf", key, &value) == 2;) figures[key] = value;
  if (pclose(output) != 0) throw std::runtime_error(name + " failed");
  if (figures.contains("first_frame_at")) figures["first_frame_at"] -= start;
  return figures;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

Figures MedianOfFive(const std::string& name, const std::string& arguments = "") {
  std::map<std::string, std::vector<double>> runs;
  for (int run = 0; run < 5; ++run) {
    for (const auto& [key, value] : RunProbe(name, arguments)) runs[key].push_back(value);
  }
  Figures medians;
  for (auto& [key, values] : runs) medians[key] = Median(std::move(values));
  return medians;
}

// A running nine-seat table of the owner's, with a bot of 8,000 in every seat.
const practice::Room& OpenNineBotTable(practice::World& world, const char* owner) {
  using namespace practice;
  const Room& room = world.rooms.Open({.name = "周五夜局",
                                       .owner = world.users.FindByAccount(owner),
                                       .rules = {.smallBlind = 5, .seats = 9},
                                       .state = RoomState::kRunning});
  std::map<int, Chips> bots;
  for (int seat = 0; seat < 9; ++seat) bots[seat] = 8000;
  world.Get<Tables>().Of(room.id).SetBots(bots);
  return room;
}

// What an onlooker hears during ten hands of nine bots.
void RecordHands(const std::filesystem::path& file) {
  using namespace practice;
  World world;
  LocalClient onlooker(world, "demo");
  const Room& room = OpenNineBotTable(world, "demo");
  onlooker.Call("g/VMDesktopPlayerEnterRequest", {room.id});
  onlooker.inbox.clear();
  onlooker.Call("g/vmSendtoal");

  std::ofstream recording(file);
  for (int tenths = 0, hands = 0; hands < 10; ++tenths) {
    for (const auto& [route, values] : std::exchange(onlooker.inbox, {})) {
      recording << tenths / 10.0 << ' ' << Json{{"m", route}, {"a", values}} << '\n';
      hands += route == "<smallRoundEnd>";
    }
    world.clock.Advance(100ms);
  }
}

// What a player hears on the way to a table: the hall's first page of games ("main"), the reply
// that enters a nine-seat table in mid-hand ("enter"), and the table's state ("game").
void RecordScenes(const std::filesystem::path& file) {
  using namespace practice;
  World world;
  LocalClient player(world, "demo");
  LocalClient onlooker(world, "demo2");
  std::ofstream recording(file);
  const auto keep = [&](const char* scene) {
    for (const auto& [route, values] : std::exchange(player.inbox, {})) {
      recording << scene << ' ' << Json{{"m", route}, {"a", values}} << '\n';
    }
  };
  player.inbox.clear();
  player.Call("a/QDGetGameInfo", {1, 10});
  keep("main");

  const Room& room = OpenNineBotTable(world, "demo2");
  onlooker.Call("g/VMDesktopPlayerEnterRequest", {room.id});
  onlooker.Call("g/vmSendtoal");
  // In mid-hand: the cards are dealt and four players have bet.
  for (int bets = 0; bets < 4; world.clock.Advance(100ms)) {
    for (const auto& message : std::exchange(onlooker.inbox, {})) {
      bets += message.route == "<VMSomeOneXiaZhu>";
    }
  }
  player.inbox.clear();
  player.Call("g/VMDesktopPlayerEnterRequest", {room.id});
  keep("enter");
  player.Call("g/vmSendtoal");
  keep("game");
}

// Goal: at most 1.5 times the floor. The two start by turns, so that the other work on the machine
// slows both alike, and the median pair counts.
Figures StartToFirstFrame() {
  std::vector<double> floors;
  std::vector<double> clients;
  std::vector<double> ratios;
  for (int run = 0; run < 7; ++run) {
    floors.push_back(RunProbe("probe-bare-window")["first_frame_at"]);
    clients.push_back(RunProbe("probe-client", "start")["first_frame_at"]);
    ratios.push_back(clients.back() / floors.back());
  }
  return {{"client_ms", Median(clients)}, {"floor_ms", Median(floors)}, {"ratio", Median(ratios)}};
}

// Goal: at most 50 ms. The first load also reads the templates; pictures are decoded when drawn.
Figures LoadingScenes() {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "scenes";
  RecordScenes(file);
  return MedianOfFive("probe-client", "scenes '" + file.string() + "'");
}

// The counts before the first frames were made cheaper; the goal is half of each.
constexpr double kMainInstructionsBefore = 256.8e6;
constexpr double kGameInstructionsBefore = 317.5e6;

// The number callgrind wrote as the total of a profile.
double TotalInstructions(const std::filesystem::path& profile) {
  std::ifstream lines(profile);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("totals:") || line.starts_with("summary:")) {
      return std::stod(line.substr(line.find(':') + 1));
    }
  }
  return 0;
}

// Goal: half of today's count for each. Instructions, which other work on the machine does not
// change, on the main thread from the scene's start until its first frame is drawn into the
// window, each for the first time in the process.
Figures FirstFrameInstructions() {
  if (std::system("command -v valgrind >/dev/null") != 0) throw std::runtime_error("no valgrind");
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "scenes";
  RecordScenes(file);
  const std::filesystem::path program = AssetsFolder().parent_path() / "bin" / "probe-client";
  // Kept for callgrind_annotate: first-frames.callgrind.1 is "Main", first-frames.callgrind "Game".
  const std::filesystem::path profile = AssetsFolder().parent_path() / "first-frames.callgrind";
  std::string command = fmt::format(
      "valgrind --tool=callgrind --callgrind-out-file='{}' --collect-atstart=no", profile.string());
  // One pattern for both: callgrind heeds only one. What it counted when "Main" ends is "Main"'s,
  // and the rest is "Game"'s.
  command += " '--toggle-collect=*FirstFrameOf*' '--dump-after=*FirstFrameOfMain*'";
  command += fmt::format(" '{}' first-frames '{}' >'{}.log' 2>&1", program.string(), file.string(),
                         profile.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("callgrind failed");
  const double main = TotalInstructions(profile.string() + ".1");
  const double game = TotalInstructions(profile);
  return {{"main", main},
          {"game", game},
          {"main_before", kMainInstructionsBefore},
          {"game_before", kGameInstructionsBefore}};
}

// Goal: no redraw, at most one wake-up a second, and under 0.2 % of one core.
Figures StillScreen() { return RunProbe("probe-client", "still"); }

// Goal: at most 40 MB above the floor, at most 45 MB at the peak of entering the table, and within
// 5 % of that after 1,000 hands and 200 scenes.
Figures MemoryAtANineSeatTable() {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "hands";
  RecordHands(file);
  const double floor = RunProbe("probe-bare-window")["megabytes"];
  Figures client = RunProbe("probe-client", "table '" + file.string() + "'");
  return {{"floor_mb", floor},
          {"above_floor_mb", client["megabytes"] - floor},
          {"peak_above_floor_mb", client["peak_megabytes"] - floor},
          {"growth_percent", 100 * (client["megabytes_at_end"] / client["megabytes"] - 1)}};
}

void Process(benchmark::State& state, Figures (*measure)()) {
  for ([[maybe_unused]] auto once : state) {
    try {
      for (const auto& [name, value] : measure()) state.counters[name] = value;
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      break;
    }
  }
}

#define PROCESS_BENCHMARK(measure) \
  BENCHMARK_CAPTURE(Process, measure, measure)->Iterations(1)->Unit(benchmark::kSecond)

PROCESS_BENCHMARK(StartToFirstFrame);
PROCESS_BENCHMARK(LoadingScenes);
PROCESS_BENCHMARK(FirstFrameInstructions);
PROCESS_BENCHMARK(StillScreen);
PROCESS_BENCHMARK(MemoryAtANineSeatTable);

}  // namespace
}  // namespace quorvel
