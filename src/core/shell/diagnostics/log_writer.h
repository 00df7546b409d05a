#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace quorvel {

struct LogData {
  std::string Log;
  std::string Track;  // the stack trace
  LogLevel Type = LogLevel::Info;
  std::string time;
};

// Keeps the latest log entries and, after an error, appends them to the day's file on a thread.
class LogWriter {
 public:
  // Opens the file in the folder "Log" and deletes those older than three days.
  explicit LogWriter(const std::filesystem::path& dataFolder);

  void StartWrite();
  // Writes what is due first.
  void EndWrite() { thread = {}; }
  // Safe on any thread.
  void Log(LogData entry);
  std::vector<std::filesystem::path> GetAllLogPath() const;

 private:
  void DeleteOldLog() const;
  void Run(const std::stop_token& stop);
  void Write(const std::deque<LogData>& batch);

  std::filesystem::path folder;
  std::ofstream file;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<LogData> waiting;
  bool containError = false;
  // Last, so that it is joined before the rest goes.
  std::jthread thread;
};

}  // namespace quorvel
