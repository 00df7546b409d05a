#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "core/net/reply.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quorvel {

// Pictures, screenshots, the gallery and local files. A callback is dropped with its `owner`.
class GameTools : public Component {
 public:
  using OnPicture = std::function<void(const Sprite&)>;

  // Runs the scene's saves, which end with it. It is made on first use.
  static Ref<GameTools> GetSingleton();

  // A built-in id is answered before the call returns; a failed download is never answered. To
  // fill a graphic, use ShowPicture.
  static Job GetTextureFromNet(Ref<Object> owner, std::string url, OnPicture callback);
  // The same, and a failure is logged.
  static Job GetTextureNet(Ref<Object> owner, std::string url, OnPicture callback);
  static Sprite ScaleTexture(const Sprite& source, int targetWidth, int targetHeight);
  // A rectangle of this frame, in pixels from the bottom left corner.
  static void PrintScreenTexture(Ref<Object> owner, int x, int y, int width, int height,
                                 OnPicture callback);

  // Both write a PNG into the data folder, add it to the gallery and report in a toast.
  static void CaptureScreenshot(std::string name = {});
  static void SaveTextureToGallery(const Sprite& texture, std::string name);

  static void DetachAndDestroyChildren(const Ref<Node>& parent,
                                       const std::vector<std::string>& keepNames = {});
  // The "type" of a notice as a plain whole number, where it is one.
  static std::string NoticeTypeCode(const Reply& raw);

  static bool SaveFileToLocal(const std::filesystem::path& path, std::string_view file);
  static std::optional<std::string> LoadFileFromLocal(const std::filesystem::path& path);
  static bool SaveJsonToLocal(const std::filesystem::path& path, std::string_view json);
  static bool SaveJsonToLocal(const std::filesystem::path& path, const Reply& map);
  // Takes a path or a file URL.
  static std::optional<std::string> ReadLocalText(std::string_view url);
  // JSON that is not a map is delivered as null.
  static void LoadJson(Ref<Object> owner, std::string url,
                       std::function<void(const Reply&)> callback, bool fromLocal);
  static void LoadJsonText(Ref<Object> owner, std::string url,
                           std::function<void(const std::string&)> callback, bool fromLocal);

  // Between Unix seconds and local time, by the offset that the time zone had in 1970.
  static std::chrono::local_seconds ConvertLongToDateTime(int64_t timeStamp);
  static int64_t ConvertDateTimeToLong(std::chrono::local_seconds dateTime);

  static inline Ref<GameTools> mng;

 private:
  void OnCreate() override;
};

}  // namespace quorvel
