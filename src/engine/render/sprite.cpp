#include "engine/render/sprite.h"

#include <fstream>
#include <map>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

constexpr float kArtPixelsPerUnit = 2;
// Paths can come from the server, so there is no end to the missing ones.
constexpr size_t kMostCachedPaths = 4096;
// Backgrounds as large as the screen take longer to decode than their scene takes to build.
constexpr int kDecodedAheadPixels = 1 << 20;

float artPixelScale = 0;

Sprite ReadArt(std::string_view path) {
  const auto file = FindResource("art", path, "png");
  if (!file) return {};
  std::string header(32, '\0');
  std::ifstream(*file, std::ios::binary).read(header.data(), std::ssize(header));
  const std::optional<PictureSize> size = PngSize(header);
  if (!size) return {};
  auto texture = std::make_shared<Texture>(*file, *size, std::string(path));
  if (size->width * size->height >= kDecodedAheadPixels) {
    texture->DecodeAhead(artPixelScale > 0 ? texture->LevelFor(kArtPixelsPerUnit / artPixelScale)
                                           : 0);
  }
  return {.texture = std::move(texture), .pixelsPerUnit = kArtPixelsPerUnit};
}

}  // namespace

Sprite Sprite::From(Bitmap bitmap, std::string name, Insets border) {
  if (bitmap.IsEmpty()) return {};
  return {std::make_shared<Texture>(std::move(bitmap), std::move(name)), border};
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return texture ? texture->Name() : none;
}

Vec2 Sprite::Size() const {
  if (!texture) return {};
  const PictureSize size = texture->Size();
  return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} / pixelsPerUnit;
}

Sprite TryLoadSprite(std::string_view path) {
  static std::map<std::string, Sprite, std::less<>> cache;
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  Sprite sprite = ReadArt(path);
  if (sprite || cache.size() < kMostCachedPaths) cache.emplace(path, sprite);
  return sprite;
}

void SetArtPixelScale(float scale) { artPixelScale = scale; }

Sprite LoadSprite(std::string_view path) {
  Sprite sprite = TryLoadSprite(path);
  if (!sprite) LogOnce(fmt::format("缺少图片: {}", path));
  return sprite;
}

}  // namespace quorvel
