#include "engine/platform/desktop_services.h"

#include <SDL2/SDL.h>

#include <chrono>

#include "engine/base/log.h"
#include "engine/base/private_files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class FolderGallery : public Gallery {
 public:
  explicit FolderGallery(fs::path folder) : folder(std::move(folder)) {}

  void Insert(const fs::path& file, std::string_view title, std::string_view) override {
    CreatePrivateFolders(folder);
    const fs::path name = fs::path(title).filename();
    fs::path target = folder / name;
    for (int copy = 2; !fs::copy_file(file, target, fs::copy_options::skip_existing); ++copy) {
      target =
          folder / fmt::format("{} ({}){}", name.stem().string(), copy, name.extension().string());
    }
    fs::permissions(target, kPrivateFile);
    LogInfo("[Gallery] 已保存 {}", target.string());
  }

  // A folder has no index to add to, so the log tells the user where the picture is.
  void Scan(const fs::path& file) override { LogInfo("[Gallery] 图片留在 {}", file.string()); }

 private:
  fs::path folder;
};

class DesktopBattery : public Battery {
 public:
  // Asking goes through D-Bus or /sys, which is too slow for every frame.
  BatteryState Read() override {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextReading) return state;
    nextReading = now + std::chrono::seconds(10);
    int percent = -1;
    state.charging = SDL_GetPowerInfo(nullptr, &percent) == SDL_POWERSTATE_CHARGING;
    state.level = percent < 0 ? 1 : percent / 100.f;
    return state;
  }

 private:
  BatteryState state;
  std::chrono::steady_clock::time_point nextReading;
};

class DesktopClipboard : public Clipboard {
 public:
  void SetText(std::string_view text) override {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
      LogWarning("无法写入剪贴板: {}", SDL_GetError());
    }
  }
  std::string GetText() override {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
};

class DesktopBrowser : public Browser {
 public:
  // SDL passes the address to xdg-open as one argument; no shell sees it.
  void Open(std::string_view url) override {
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
      LogWarning("无法打开浏览器: {}", SDL_GetError());
  }
};

class DesktopDisplay : public Display {
 public:
  void KeepAwake(bool awake) override {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
};

}  // namespace

std::unique_ptr<Gallery> MakeFolderGallery(fs::path folder) {
  return std::make_unique<FolderGallery>(std::move(folder));
}

std::unique_ptr<Battery> MakeDesktopBattery() { return std::make_unique<DesktopBattery>(); }
std::unique_ptr<Clipboard> MakeDesktopClipboard() { return std::make_unique<DesktopClipboard>(); }
std::unique_ptr<Browser> MakeDesktopBrowser() { return std::make_unique<DesktopBrowser>(); }
std::unique_ptr<Display> MakeDesktopDisplay() { return std::make_unique<DesktopDisplay>(); }

}  // namespace quorvel
