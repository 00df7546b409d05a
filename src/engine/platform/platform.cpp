#include "engine/platform/platform.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/desktop_services.h"

namespace quorvel {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform(Kind kind, const Options& options)
    : dataFolder(ChooseDataFolder(kind, options.dataFolder)),
      preferences(dataFolder / "preferences.json"),
      services(MakeRecordingServices(record)) {
  record.position = options.position;
  if (kind != Kind::Recording) {
    record.sdkLevel = 0;
    services.gallery = MakeFolderGallery(dataFolder / "gallery");
  }
  if (kind == Kind::Desktop) {
    services.battery = MakeDesktopBattery();
    services.microphone = MakeDesktopMicrophone();
    services.clipboard = MakeDesktopClipboard();
    services.browser = MakeDesktopBrowser();
    services.display = MakeDesktopDisplay();
    services.speaker = MakeMixerSpeaker();
  }
  previous = std::exchange(current, this);
}

Platform::~Platform() { current = previous; }

bool Platform::Exists() { return current != nullptr; }

Platform& Platform::Get() {
  if (!current) throw MissingObject("Platform");
  return *current;
}

std::filesystem::path Platform::ChooseDataFolder(Kind kind, const std::filesystem::path& asked) {
  if (asked.empty() && kind == Kind::Recording) return temporaryFolder.emplace().Path();
  auto folder = std::filesystem::absolute(asked.empty() ? DefaultDataFolder() : asked);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) LogWarning("无法创建数据目录 {}: {}", folder.string(), error.message());
  return folder;
}

}  // namespace quorvel
