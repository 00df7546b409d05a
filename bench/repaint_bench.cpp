// What a painted frame at the table costs, each measured in a process of its own
// (probes/table.cpp).
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/base/resources.h"

namespace quorvel {
namespace {

using Figures = std::map<std::string, double>;

// Runs the command and reads the figures it prints, one "name value" a line. Lines that are not
// figures, like valgrind's, are passed over, but for the count of instructions it collected.
Figures Run(const std::string& command) {
  FILE* output = popen(command.c_str(), "r");
  Figures figures;
  char line[512];
  while (output && std::fgets(line, sizeof line, output)) {
    char key[64];
    double value = 0;
    unsigned long long instructions = 0;
    if (std::sscanf(line, "==%*d== Collected : %llu", &instructions) == 1) {
      figures["instructions"] = static_cast<double>(instructions);
    } else if (std::sscanf(line, "%63s %lf", key, &value) == 2 && key[0] != '=') {
      figures[key] = value;
    }
  }
  if (!output || pclose(output) != 0) throw std::runtime_error(command + " failed");
  return figures;
}

std::string Probe(const std::string& arguments) {
  const auto program = AssetsFolder().parent_path() / "bin" / "probe-table";
  return fmt::format("'{}' {}", program.string(), arguments);
}

void Report(benchmark::State& state, const Figures& figures) {
  for (const auto& [name, value] : figures) state.counters[name] = value;
}

// Goal: at most 8 ms. The median of five processes, each at the table for the first time.
void TableFirstPaint(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    std::map<std::string, std::vector<double>> runs;
    for (int run = 0; run < 5; ++run) {
      for (const auto& [name, value] : Run("exec " + Probe("first"))) runs[name].push_back(value);
    }
    Figures medians;
    for (auto& [name, values] : runs) {
      std::ranges::sort(values);
      medians[name] = values[values.size() / 2];
    }
    Report(state, medians);
  }
}

// Goal: at most 5 % of the screen repainted a frame, and the whole process at most 10 % of a core.
void OnlyTheRingMoves(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) Report(state, Run("exec " + Probe("ring")));
}

// Goal: at most a fifth of the 1.17 million that a painted frame cost before its repaints were
// limited to what changed. Callgrind counts what two hands run on the main thread, from the deal
// to the winner, with the draw lists handed to no renderer.
void InstructionsPerPaintedFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    if (std::system("command -v valgrind >/dev/null") != 0) {
      state.SkipWithError("valgrind is missing");
      return;
    }
    Figures figures =
        Run("valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no "
            "'--toggle-collect=*MeasureBusyTable*' " +
            Probe("busy 2 draw-lists") + " 2>&1");
    if (!figures.contains("instructions") || !(figures["painted_frames"] > 0)) {
      state.SkipWithError("callgrind counted nothing");
      return;
    }
    figures["per_painted_frame"] = figures["instructions"] / figures["painted_frames"];
    Report(state, figures);
  }
}

BENCHMARK(TableFirstPaint)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(OnlyTheRingMoves)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(InstructionsPerPaintedFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorvel
