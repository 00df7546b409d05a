#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>

#include <mutex>
#include <set>
#include <vector>

#include "engine/base/private_files.h"

namespace quorvel {
namespace {

constexpr size_t kOlderLogFiles = 2;
constexpr size_t kMostRememberedLines = 4096;
constexpr const char* kPattern = "%H:%M:%S.%e %L %v";

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

struct Logs {
  Logs() {
    console->set_level(spdlog::level::info);
    logger.set_level(spdlog::level::debug);
    logger.set_pattern(kPattern);
    logger.flush_on(spdlog::level::info);
  }

  // Recursive, because a listener may log.
  std::recursive_mutex mutex;
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
  spdlog::logger logger{"quorvel", console};
  std::vector<const LogListener::Callback*> listeners;
  std::set<std::string, std::less<>> loggedOnce;
};

Logs& TheLogs() {
  // Never destroyed: other statics log from their destructors.
  static Logs* const logs = new Logs;
  return *logs;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  Logs& logs = TheLogs();
  const std::lock_guard lock(logs.mutex);
  logs.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
  for (size_t i = 0; i < logs.listeners.size(); ++i) (*logs.listeners[i])(level, line);
}

void LogOnce(std::string_view line) {
  Logs& logs = TheLogs();
  const std::lock_guard lock(logs.mutex);
  if (logs.loggedOnce.size() >= kMostRememberedLines) logs.loggedOnce.clear();
  if (logs.loggedOnce.emplace(line).second) Log(LogLevel::Warning, line);
}

void OpenLogFile(const std::filesystem::path& file, size_t fileBytes) {
  Logs& logs = TheLogs();
  const std::lock_guard lock(logs.mutex);
  try {
    CreatePrivateFolders(file.parent_path());
    spdlog::file_event_handlers events;
    events.after_open = [](const spdlog::filename_t&, std::FILE* stream) {
      fchmod(fileno(stream), static_cast<mode_t>(kPrivateFile));
    };
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(
        file.string(), fileBytes, kOlderLogFiles, false, events);
    sink->set_pattern(std::string("%Y-%m-%d ") + kPattern);
    logs.logger.sinks() = {logs.console, std::move(sink)};
  } catch (const std::exception& error) {
    LogWarning("无法写入日志文件: {}", error.what());
  }
}

void CloseLogFile() {
  Logs& logs = TheLogs();
  const std::lock_guard lock(logs.mutex);
  logs.logger.sinks() = {logs.console};
}

void SetConsoleLogLevel(LogLevel level) { TheLogs().console->set_level(ToSpdlog(level)); }

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
  const std::lock_guard lock(TheLogs().mutex);
  TheLogs().listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
  const std::lock_guard lock(TheLogs().mutex);
  std::erase(TheLogs().listeners, &callback);
}

}  // namespace quorvel
