#pragma once

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/recording_services.h"
#include "engine/platform/services.h"

namespace quorvel {

// The device that the client runs on. Make one before anything else and keep it to the end; while
// it lives, `Platform::Browser().Open(url)` and the like reach its services. Without one they throw
// MissingObject.
class Platform {
 public:
  enum class Kind {
    Desktop,    // real, as far as a desktop goes: bars, vibration and permissions are recorded
    Headless,   // real files and gallery folder; links, sounds and the clipboard are recorded
    Recording,  // for tests: everything is recorded
  };

  struct Options {
    // When empty: the user's data folder, or a temporary one for Kind::Recording.
    std::filesystem::path dataFolder;
    // What the location service reports; it is switched off without one.
    std::optional<Coordinates> position;
  };

  // Throws FolderInUse while another client holds the data folder.
  explicit Platform(Kind kind, const Options& options = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static bool Exists();
  static Platform& Get();

  // Holds the preferences, the gallery and the logs.
  static const std::filesystem::path& DataFolder() { return Get().dataFolder; }
  // What the recorded services were asked to do, and the knobs that steer them.
  static DeviceRecord& Record() { return Get().record; }

  static quorvel::Preferences& Preferences() { return Get().preferences; }
  static quorvel::Gallery& Gallery() { return *Get().services.gallery; }
  static quorvel::Location& Location() { return *Get().services.location; }
  static quorvel::Permissions& Permissions() { return *Get().services.permissions; }
  static quorvel::SystemBars& SystemBars() { return *Get().services.systemBars; }
  static quorvel::Vibrator& Vibrator() { return *Get().services.vibrator; }
  static quorvel::Battery& Battery() { return *Get().services.battery; }
  static quorvel::Microphone& Microphone() { return *Get().services.microphone; }
  static quorvel::Clipboard& Clipboard() { return *Get().services.clipboard; }
  static quorvel::Browser& Browser() { return *Get().services.browser; }
  static quorvel::Display& Display() { return *Get().services.display; }
  static quorvel::Speaker& Speaker() { return *Get().services.speaker; }

 private:
  std::filesystem::path ChooseDataFolder(Kind kind, const std::filesystem::path& asked);

  std::optional<TemporaryFolder> temporaryFolder;
  std::filesystem::path dataFolder;
  FolderLock folderLock;  // two clients would drop each other's preferences
  quorvel::Preferences preferences;
  DeviceRecord record;
  Services services;
  Platform* previous;
};

}  // namespace quorvel
