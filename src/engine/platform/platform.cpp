#include "engine/platform/platform.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/private_files.h"
#include "engine/platform/desktop_services.h"

namespace quorvel {
namespace {

Platform* current = nullptr;

// Data folders from before files were kept private are tightened. A folder that the user named may
// hold other things, so only what the client writes there is touched.
void KeepDataPrivate(const std::filesystem::path& folder, bool isOwnFolder) {
  if (isOwnFolder) return KeepPrivate(folder);
  for (const char* name :
       {"preferences.json", "preferences.json.corrupt", "gallery", "logs", "Log"})
    KeepPrivate(folder / name);
  // Saved pictures are written here before they are copied to the gallery.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".png") KeepPrivate(entry.path());
  }
}

}  // namespace

Platform::Platform(Kind kind, const Options& options)
    : dataFolder(ChooseDataFolder(kind, options.dataFolder)),
      folderLock(dataFolder),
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
  try {
    CreatePrivateFolders(folder);
  } catch (const std::filesystem::filesystem_error& error) {
    LogWarning("无法创建数据目录 {}: {}", folder.string(), error.code().message());
  }
  KeepDataPrivate(folder, asked.empty());
  return folder;
}

}  // namespace quorvel
