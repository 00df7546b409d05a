/*
 * Feeds log lines to a LogWriter. Init starts the writer before it listens, and OnDestroy stops
 * listening before the writer goes, because Output uses logWriter without a check.
 */
#include "core/shell/diagnostics/log_manager.h"

#include <fmt/chrono.h>

#include "engine/platform/platform.h"

namespace quorvel {

QUORVEL_COMPONENT(LogManager);
QUORVEL_COMPONENT(LogSwitch);

void LogManager::Init() {
  if (logWriter) return;
  logWriter.emplace(Platform::DataFolder()).StartWrite();
  listener.emplace([this](LogLevel level, std::string_view line) { Output(level, line); });
}

std::vector<std::filesystem::path> LogManager::GetAllLogPath() const {
  return logWriter ? logWriter->GetAllLogPath() : std::vector<std::filesystem::path>();
}

void LogManager::OnCreate() {
  if (!mng) mng = this;
}

void LogManager::OnDestroy() {
  listener.reset();
  logWriter.reset();
}

void LogManager::Output(LogLevel level, std::string_view line) {
  // Stamped now, since the writer may hold the line for long before it reaches the file.
  const std::string time = fmt::format("{:%F %T}", fmt::localtime(std::time(nullptr)));
  logWriter->Log({std::string(line), "", level, time});
}

}  // namespace quorvel
