#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace quorvel {

enum class LogLevel { Debug, Info, Warning, Error };

// Lines go to standard error, and to the log file once one is open. Safe on any thread.
void Log(LogLevel level, std::string_view line);
// Logs a warning unless the same line has been logged this way before.
void LogOnce(std::string_view line);

// The file never grows past `fileBytes`: it then becomes "NAME.1.EXT", and the older ones move up
// to "NAME.2.EXT", the oldest of which goes. Only the user may read them.
void OpenLogFile(const std::filesystem::path& file, size_t fileBytes = 4 << 20);
// Back to standard error alone.
void CloseLogFile();
// The least level that reaches standard error; Info at start.
void SetConsoleLogLevel(LogLevel level);

// Hears every line while it lives, on the thread that logs it.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback;
};

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quorvel
