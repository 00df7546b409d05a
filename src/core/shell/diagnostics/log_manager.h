#pragma once

#include <optional>

#include "core/shell/diagnostics/log_writer.h"
#include "engine/scene/component.h"

namespace quorvel {

// Hands every log line to a LogWriter, from Init until it is destroyed. No scene carries one.
class LogManager : public Component {
 public:
  void Init();
  std::vector<std::filesystem::path> GetAllLogPath() const;

  static inline Ref<LogManager> mng;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // Hears the lines of every thread, each once.
  void Output(LogLevel level, std::string_view line);

  std::optional<LogWriter> logWriter;
  std::optional<LogListener> listener;
};

// A flag for code that wants to keep quiet in a release.
struct DebugSwitch {
  static inline bool EnableLog = true;
};

// Clears that flag when its scene starts.
class LogSwitch : public Component {
 private:
  void OnStart() override { DebugSwitch::EnableLog = false; }
};

}  // namespace quorvel
