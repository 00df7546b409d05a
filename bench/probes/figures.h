#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

// A probe prints its figures one a line, for the benchmark that started it.
inline void Report(const char* name, double value) { std::printf("%s %f\n", name, value); }

// The same clock in every process.
inline double NowMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The highest resident size since the process started or since ForgetPeakMemory.
inline double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1e3 * 1.024;
  }
  return 0;
}

inline void ForgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline double ResidentMegabytes() {
  double all = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> all >> resident;
  return resident * static_cast<double>(getpagesize()) / 1e6;
}
