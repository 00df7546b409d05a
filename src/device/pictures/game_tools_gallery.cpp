/*
 * Saves a screenshot or a given sprite as a PNG and reports the outcome in a toast. Both public
 * calls settle the file name and start a coroutine on the singleton, which gets the pixels after a
 * wait and hands them to SavePicture. That writes the file into the data folder first and then
 * offers it to the gallery, because the gallery is given a path and not pixels.
 */
#include "core/shell/popups/tip.h"
#include "device/pictures/game_tools.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/platform/local_time.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

std::string GetCurTime() {
  // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
  const std::tm now = LocalTime(Clock::WallTime());
  return fmt::format("{}{}{}{}{}{}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                     now.tm_min, now.tm_sec);
}

void ScanFile(const std::filesystem::path& path) { Platform::Gallery().Scan(path); }

// False when the gallery refuses the picture; it is then asked to list the file where it lies.
bool SaveAndroidToGallery(const std::filesystem::path& cachePath, std::string_view fileName) {
  try {
    Platform::Gallery().Insert(cachePath, fileName, "Quorvel");
    return true;
  } catch (const std::runtime_error& error) {
    LogWarning("[Shot] gallery {}", error.what());
    ScanFile(cachePath);
    return false;
  }
}

// True only when the file was written and the gallery took it. When the gallery refuses, the
// written file stays in the data folder and the toast reports a failure.
bool SavePicture(const Bitmap& picture, std::string_view fileName, std::string_view logPrefix) {
  try {
    const std::filesystem::path file = Platform::DataFolder() / fileName;
    ReplaceFile(file, EncodePng(picture));
    return SaveAndroidToGallery(file, fileName);
  } catch (const std::runtime_error& error) {
    LogWarning("{} {}", logPrefix, error.what());
    return false;
  }
}

Routine CutImage(std::string fileName) {
  // The capture waits until the frame has been drawn.
  co_await EndOfFrame();
  const bool saved = SavePicture(Engine::Get().Capture(), fileName, "[Shot] write");
  Tip::Show(saved ? "保存到相册成功" : "保存失败");
}

// Takes the sprite by value: the coroutine outlives the call that started it, so a reference could
// dangle after the wait.
Routine SaveTexture(Sprite picture, std::string fileName) {
  co_await NextFrame();
  const bool saved = SavePicture(picture.texture->Pixels(), fileName, "[Gallery] save");
  Tip::Show(saved ? "保存到图库成功" : "保存失败");
}

}  // namespace

void GameTools::CaptureScreenshot(std::string name) {
  // A name passed in is used as it stands, with no ending added.
  if (name.empty()) name = "Screenshot_" + GetCurTime() + ".png";
  GetSingleton()->StartRoutine(CutImage(std::move(name)));
}

void GameTools::SaveTextureToGallery(const Sprite& texture, std::string name) {
  if (!texture) return;
  if (name.empty()) name = "Image";
  // Lower case serves the test only: "A.PNG" keeps its spelling and "face" becomes "face.png".
  if (!ToLower(name).ends_with(".png")) name += ".png";
  GetSingleton()->StartRoutine(SaveTexture(texture, std::move(name)));
}

}  // namespace quorvel
