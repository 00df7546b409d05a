/*
 * Keeps recent log lines in memory and writes them to a file once an error comes. Log queues
 * entries under the mutex and wakes the thread when an error is due; Run takes the whole queue as
 * one batch and writes it with the mutex released, so callers do not wait for the disk. The file
 * is chosen at construction and stays the same past midnight.
 */
#include "core/shell/diagnostics/log_writer.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/base/private_files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr size_t kEntriesBeforeError = 30;
constexpr int kDaysKept = 3;
constexpr size_t kRuleLength = 85;

std::tm Today() {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  return today;
}

fs::file_time_type OldestKept() {
  std::tm day = Today();
  // The day may fall below 1, which mktime puts right: 2 March less 3 is day -1, that is 27
  // February in a common year.
  day.tm_mday -= kDaysKept;
  day.tm_hour = day.tm_min = day.tm_sec = 0;
  // Lets mktime find out whether summer time held on that day.
  day.tm_isdst = -1;
  return std::chrono::file_clock::from_sys(
      std::chrono::system_clock::from_time_t(std::mktime(&day)));
}

}  // namespace

LogWriter::LogWriter(const fs::path& dataFolder) : folder(dataFolder / "Log") {
  CreatePrivateFolders(folder);
  DeleteOldLog();
  const std::tm day = Today();
  const fs::path path =
      folder / fmt::format("Log{}{}{}.txt", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  file.open(path, std::ios::app);
  std::error_code ignored;
  fs::permissions(path, kPrivateFile, ignored);
}

void LogWriter::StartWrite() {
  thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void LogWriter::Log(LogData entry) {
  const std::lock_guard lock(mutex);
  // Stays set until Run takes the batch, so lines logged after the error are kept with it.
  containError |= entry.Type == LogLevel::Error;
  waiting.push_back(std::move(entry));
  if (containError) {
    wake.notify_one();
  } else if (waiting.size() > kEntriesBeforeError) {
    // With no error due, the 31st entry pushes out the oldest.
    waiting.pop_front();
  }
}

std::vector<fs::path> LogWriter::GetAllLogPath() const {
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  return paths;
}

void LogWriter::DeleteOldLog() const {
  for (const fs::path& path : GetAllLogPath()) {
    if (fs::last_write_time(path) < OldestKept()) fs::remove(path);
  }
}

void LogWriter::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // On a stop, wait returns the predicate's value: an error still due is written first, and other
  // entries are dropped.
  while (wake.wait(lock, stop, [this] { return containError; })) {
    containError = false;
    const std::deque<LogData> batch = std::exchange(waiting, {});
    lock.unlock();
    Write(batch);
    lock.lock();
  }
}

void LogWriter::Write(const std::deque<LogData>& batch) {
  file << "Has Error:\n";
  for (const LogData& entry : batch) {
    file << entry.time << '\t' << entry.Log << '\n';
    if (entry.Type == LogLevel::Error) file << '\n' << entry.Track << '\n';
  }
  file << std::string(kRuleLength, '=') << std::endl;
}

}  // namespace quorvel
