// Runs the benchmarks and then sets each figure beside its goal, all measured in this run.
//
// scripts/bench can also time the builds; it passes what it measured as --clean_build_s=SECONDS
// and --one_file_rebuild_s=SECONDS, which the benchmark library never sees.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using Counters = std::map<std::string, double>;

// Keeps every run's counters, keyed by the run's name without its iterations and repetitions. Of
// repeated runs it keeps the fastest, which other work on the machine disturbed least.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    static const std::regex kRepeats("/(iterations|repeats):[0-9]+");
    for (const Run& run : runs) {
      const std::string name = std::regex_replace(run.benchmark_name(), kRepeats, "");
      if (run.error_occurred) {
        outcomes[name] = run.error_message;
        continue;
      }
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedRealTime() * TimeUnitToMicroseconds(run.time_unit);
      Counters& counters = kept[name];
      if (counters.contains("time_us") && counters["time_us"] <= time) continue;
      for (const auto& [counter, value] : run.counters) counters[counter] = value.value;
      counters["time_us"] = time;
      // The load while it ran, unless the benchmark took it itself.
      if (!counters.contains("load")) counters["load"] = LoadAverage();
      outcomes[name] = run.report_label;
    }
  }

  std::optional<double> Find(const std::string& run, const std::string& counter) const {
    const auto found = kept.find(run);
    if (found == kept.end()) return std::nullopt;
    const auto value = found->second.find(counter);
    if (value == found->second.end()) return std::nullopt;
    return value->second;
  }

  // Why a run has no figures: the error that skipped it, or the label of one that failed.
  std::optional<std::string> Outcome(const std::string& run) const {
    const auto found = outcomes.find(run);
    if (found == outcomes.end()) return std::nullopt;
    return found->second;
  }

  static double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
  }

 private:
  static double TimeUnitToMicroseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-3;
      case benchmark::kMicrosecond:
        return 1;
      case benchmark::kMillisecond:
        return 1e3;
      case benchmark::kSecond:
        return 1e6;
    }
    return 1;
  }

  std::map<std::string, Counters> kept;
  std::map<std::string, std::string> outcomes;
};

struct Line {
  std::string figure;
  std::string measured;
  std::string goal;
  bool met;
  std::optional<double> load;
  std::string verdict;  // instead of "met" or "MISSED"
};

class Goals {
 public:
  explicit Goals(const KeepingReporter& runs) : runs(runs) {}

  // A figure whose benchmark was filtered out is left out; one whose run was skipped or failed
  // says why. The first run named gives the load.
  template <typename Make>
  void Add(std::initializer_list<std::pair<const char*, const char*>> needed, Make make) {
    std::vector<double> values;
    for (const auto& [run, counter] : needed) {
      const std::optional<double> value = runs.Find(run, counter);
      if (value) {
        values.push_back(*value);
        continue;
      }
      const std::optional<std::string> outcome = runs.Outcome(run);
      if (!outcome) return;
      Line line = make(std::vector<double>(needed.size(), 0));
      line.measured = outcome->empty() ? "not measured" : *outcome;
      line.met = false;
      line.load = runs.Find(run, "load");
      if (!runs.Find(run, "failed")) line.verdict = "not measured";
      lines.push_back(std::move(line));
      return;
    }
    Line line = make(values);
    line.load = runs.Find(needed.begin()->first, "load");
    lines.push_back(std::move(line));
  }

  void Add(Line line) { lines.push_back(std::move(line)); }

  void Print() const {
    if (lines.empty()) return;
    size_t figureWidth = 0;
    size_t measuredWidth = 0;
    for (const Line& line : lines) {
      figureWidth = std::max(figureWidth, line.figure.size());
      measuredWidth = std::max(measuredWidth, line.measured.size());
    }
    fmt::print("\n{:<{}}  {:<{}}  {:<26}  {:<5}  {}\n", "figure", figureWidth,
               "measured in this run", measuredWidth, "goal", "load", "verdict");
    fmt::print("{}\n", std::string(figureWidth + measuredWidth + 50, '-'));
    int missed = 0;
    for (const Line& line : lines) {
      const std::string load = line.load ? fmt::format("{:.1f}", *line.load) : "";
      const std::string verdict = !line.verdict.empty() ? line.verdict
                                  : line.met            ? "met"
                                                        : "MISSED";
      fmt::print("{:<{}}  {:<{}}  {:<26}  {:<5}  {}\n", line.figure, figureWidth, line.measured,
                 measuredWidth, line.goal, load, verdict);
      missed += line.met ? 0 : 1;
    }
    fmt::print("{} of {} goals met\n", lines.size() - missed, lines.size());
  }

 private:
  const KeepingReporter& runs;
  std::vector<Line> lines;
};

// Takes --NAME=VALUE out of the arguments.
std::optional<double> TakeFigure(int& argc, char** argv, const char* name) {
  const std::string prefix = fmt::format("--{}=", name);
  std::optional<double> value;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) {
      value = std::stod(argv[i] + prefix.size());
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return value;
}

void AddFigures(Goals& goals) {
  constexpr const char* kStart = "Process/StartToFirstFrame";
  goals.Add({{kStart, "client_ms"}, {kStart, "floor_ms"}, {kStart, "ratio"}},
            [](const std::vector<double>& v) {
              return Line{
                  "start to first frame",
                  fmt::format("{:.0f} ms / bare window {:.0f} ms: {:.2f}x", v[0], v[1], v[2]),
                  "at most 1.5x", v[2] <= 1.5};
            });
  constexpr const char* kScenes = "Process/LoadingScenes";
  goals.Add({{kScenes, "main_first_ms"}, {kScenes, "game_first_ms"}},
            [](const std::vector<double>& v) {
              return Line{"\"Main\" with a page of games, \"Game\" mid-hand at 9 seats, first time",
                          fmt::format("{:.0f} ms, {:.0f} ms", v[0], v[1]), "at most 50 ms",
                          std::max(v[0], v[1]) <= 50};
            });
  goals.Add({{kScenes, "main_shown_ms"}, {kScenes, "game_shown_ms"}},
            [](const std::vector<double>& v) {
              return Line{"  the same, to the first frame",
                          fmt::format("{:.0f} ms, {:.0f} ms", v[0], v[1]), "at most 50 ms",
                          std::max(v[0], v[1]) <= 50};
            });
  goals.Add(
      {{kScenes, "main_again_ms"}, {kScenes, "game_again_ms"}}, [](const std::vector<double>& v) {
        return Line{"  the same, loaded again", fmt::format("{:.0f} ms, {:.0f} ms", v[0], v[1]),
                    "at most 50 ms", std::max(v[0], v[1]) <= 50};
      });
  constexpr const char* kFirstFrames = "Process/FirstFrameInstructions";
  goals.Add({{kFirstFrames, "main"},
             {kFirstFrames, "game"},
             {kFirstFrames, "main_before"},
             {kFirstFrames, "game_before"}},
            [](const std::vector<double>& v) {
              return Line{"  the same in instructions (callgrind), main thread, to the first frame",
                          fmt::format("{:.1f} M, {:.1f} M (before: {:.1f} M, {:.1f} M)", v[0] / 1e6,
                                      v[1] / 1e6, v[2] / 1e6, v[3] / 1e6),
                          "at most half of before", v[0] <= v[2] / 2 && v[1] <= v[3] / 2};
            });
  goals.Add({{"NineSeatDealFrame", "p99_ms"}, {"NineSeatDealFrame", "median_ms"}},
            [](const std::vector<double>& v) {
              return Line{"busiest table frame, no rasteriser",
                          fmt::format("99th percentile {:.2f} ms (median {:.2f} ms)", v[0], v[1]),
                          "99th percentile <= 2 ms", v[0] <= 2};
            });
  goals.Add({{"TableFirstPaint", "scene_paint_ms"},
             {"TableFirstPaint", "scene_again_paint_ms"},
             {"TableFirstPaint", "table_paint_ms"}},
            [](const std::vector<double>& v) {
              return Line{"the table's first paint",
                          fmt::format("{:.1f} ms (loaded again {:.1f} ms; nine seats mid-hand "
                                      "painted whole {:.1f} ms)",
                                      v[0], v[1], v[2]),
                          "at most 8 ms", v[0] <= 8};
            });
  constexpr const char* kRing = "OnlyTheRingMoves";
  goals.Add({{kRing, "percent_of_screen"}, {kRing, "paint_ms"}}, [](const std::vector<double>& v) {
    return Line{
        "one countdown ring moving",
        fmt::format("{:.2f} % of the screen repainted a frame, painted in {:.2f} ms", v[0], v[1]),
        "at most 5 %", v[0] <= 5};
  });
  goals.Add({{kRing, "percent_of_core"}, {kRing, "frames_per_second"}},
            [](const std::vector<double>& v) {
              return Line{"  the same, the whole process",
                          fmt::format("{:.1f} % of one core at {:.0f} frames a second", v[0], v[1]),
                          "at most 10 %", v[0] <= 10};
            });
  constexpr const char* kInstructions = "InstructionsPerPaintedFrame";
  goals.Add({{kInstructions, "per_painted_frame"}, {kInstructions, "painted_frames"}},
            [](const std::vector<double>& v) {
              return Line{"instructions per painted frame, busy table",
                          fmt::format("{:.0f} (callgrind, {:.0f} frames of two hands)", v[0], v[1]),
                          "at most 80,000", v[0] <= 80000};
            });
  constexpr const char* kStill = "Process/StillScreen";
  goals.Add({{kStill, "redraws"}, {kStill, "wakeups_per_second"}, {kStill, "percent_of_core"}},
            [](const std::vector<double>& v) {
              return Line{
                  "a still hall, the client's own loop",
                  fmt::format("{:.0f} redraws in 5 s, {:.1f} wake-ups a second, {:.3f} % of "
                              "one core",
                              v[0], v[1], v[2]),
                  "no redraw, <= 1 wake-up/s, < 0.2 %", v[0] == 0 && v[1] <= 1 && v[2] < 0.2};
            });
  for (const char* seats : {"1", "9"}) {
    const std::string run = fmt::format("BytesToQueuedMessage/{}", seats);
    goals.Add({{run.c_str(), "client_us"}, {run.c_str(), "floor_us"}},
              [seats](const std::vector<double>& v) {
                const double ratio = v[0] / v[1];
                return Line{fmt::format("bytes to queued message, {} seat{}", seats,
                                        seats[0] == '1' ? "" : "s"),
                            fmt::format("{:.1f} us / bare Base64, AES, JSON {:.1f} us = {:.2f}x",
                                        v[0], v[1], ratio),
                            "at most 1.5x", ratio <= 1.5};
              });
  }
  goals.Add({{"ScrollingFrame/10000", "time_us"}, {"ScrollingFrame/100", "time_us"}},
            [](const std::vector<double>& v) {
              const double ratio = v[0] / v[1];
              return Line{
                  "scrolling 10,000 rows",
                  fmt::format("{:.0f} us / 100 rows {:.0f} us = {:.2f}x", v[0], v[1], ratio),
                  "at most 1.5x", ratio <= 1.5};
            });
  constexpr const char* kWindows[][3] = {
      {"WatchedTable/opengl", "a watched table, the ring running, whole process, Xvfb's OpenGL",
       "8"},
      {"WatchedTable/software", "  the same, SDL_RENDER_DRIVER=software", "5"},
      {"WatchedTable/no_opengl", "  the same, in the software window (no OpenGL)", "5"},
      {"LiveTable", "a practice table where bots play, whole process, Xvfb's OpenGL", "8"},
  };
  for (const auto& [run, figure, goal] : kWindows) {
    goals.Add(
        {{run, "percent_of_core"}, {run, "floor_percent_of_core"}, {run, "wakeups_per_second"}},
        [figure, goal](const std::vector<double>& v) {
          return Line{figure,
                      fmt::format("{:.1f} % of a core (bare window presenting 60 times a "
                                  "second: {:.1f} %, {:.2f}x), {:.0f} wake-ups/s",
                                  v[0], v[1], v[0] / v[1], v[2]),
                      fmt::format("at most {} % of a core", goal), v[0] <= std::stod(goal)};
        });
  }
  constexpr const char* kHall = "StillHall";
  goals.Add({{kHall, "wakeups_per_second"}, {kHall, "percent_of_core"}},
            [](const std::vector<double>& v) {
              return Line{"a still hall, signed in, whole process in a window",
                          fmt::format("{:.2f} wake-ups a second, {:.2f} % of a core", v[0], v[1]),
                          "at most 0.2 wake-ups/s", v[0] <= 0.2};
            });
  constexpr const char* kTable = "WatchedTable/opengl";
  goals.Add({{kHall, "peak_above_floor_mb"},
             {kTable, "peak_above_floor_mb"},
             {kTable, "floor_peak_megabytes"}},
            [](const std::vector<double>& v) {
              const double peak = std::max(v[0], v[1]);
              return Line{"peak memory (VmHWM) above a bare window, whole life, in a window",
                          fmt::format("{:.1f} MB (signed in to the hall {:.1f}, to a table "
                                      "{:.1f}) above the bare window's {:.1f} MB",
                                      peak, v[0], v[1], v[2]),
                          "at most 45 MB above", peak <= 45};
            });
  goals.Add({{kTable, "above_floor_mb"}, {kTable, "floor_megabytes"}},
            [](const std::vector<double>& v) {
              return Line{"steady at a nine-seat table, in a window",
                          fmt::format("{:.1f} MB above the bare window's {:.1f} MB", v[0], v[1]),
                          "at most 40 MB above", v[0] <= 40};
            });
  constexpr const char* kMemory = "Process/MemoryAtANineSeatTable";
  goals.Add({{kMemory, "above_floor_mb"}, {kMemory, "floor_mb"}}, [](const std::vector<double>& v) {
    return Line{"memory at a nine-seat table",
                fmt::format("{:.1f} MB above the bare window's {:.1f} MB", v[0], v[1]),
                "at most 40 MB above", v[0] <= 40};
  });
  goals.Add({{kMemory, "peak_above_floor_mb"}}, [](const std::vector<double>& v) {
    return Line{"  at its peak, entering the table", fmt::format("{:.1f} MB above", v[0]),
                "at most 45 MB above", v[0] <= 45};
  });
  goals.Add({{kMemory, "growth_percent"}}, [](const std::vector<double>& v) {
    return Line{"  after 1,000 hands, 200 scenes", fmt::format("{:+.1f} %", v[0]), "within 5 %",
                std::abs(v[0]) <= 5};
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<double> cleanBuild = TakeFigure(argc, argv, "clean_build_s");
  const std::optional<double> oneFile = TakeFigure(argc, argv, "one_file_rebuild_s");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  Goals goals(reporter);
  AddFigures(goals);
  if (cleanBuild) {
    goals.Add({"clean build of the client, 8 cores", fmt::format("{:.0f} s", *cleanBuild),
               "at most 300 s", *cleanBuild <= 300});
  }
  if (oneFile) {
    goals.Add({"one screen's file edited, rebuilt", fmt::format("{:.1f} s", *oneFile), "under 15 s",
               *oneFile < 15});
  }
  goals.Print();
}
