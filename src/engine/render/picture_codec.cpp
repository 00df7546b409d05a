#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <climits>

#include "engine/render/bitmap.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";

// Zero when the bytes end too soon.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return 0;
  uint32_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

bool IsAllowedSide(uint32_t side) { return side > 0 && side <= kLargestPictureSide; }

// Walks the segments up to the frame header. Anything irregular on the way is refused, since the
// decoder might read it differently and find another size.
bool IsAllowedJpeg(std::string_view bytes) {
  if (!bytes.starts_with(kJpegStart)) return false;
  for (size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == 0xFF;) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker == 0xFF) {  // padding
      ++at;
      continue;
    }
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return false;
    if (marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
      return IsAllowedSide(BigEndian(bytes, at + 5, 2)) &&
             IsAllowedSide(BigEndian(bytes, at + 7, 2));
    }
    at += 2 + BigEndian(bytes, at + 2, 2);
  }
  return false;
}

// The library would otherwise start its codecs on first use, without a lock.
void StartCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

std::optional<PictureSize> PngSize(std::string_view bytes) {
  const uint32_t width = BigEndian(bytes, 16, 4);
  const uint32_t height = BigEndian(bytes, 20, 4);
  if (!bytes.starts_with(kPngStart) || !IsAllowedSide(width) || !IsAllowedSide(height)) return {};
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

namespace {

Surface DecodeSurface(std::string_view bytes) {
  const bool isPng = PngSize(bytes).has_value();
  if (bytes.size() > INT_MAX || !(isPng || IsAllowedJpeg(bytes))) return nullptr;
  StartCodecs();
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      SDL_RWclose);
  return Surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
  Bitmap bitmap = ToBitmap(DecodeSurface(bytes));
  if (bitmap.IsEmpty()) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes, int width, int height) {
  Bitmap bitmap = ToBitmap(DecodeSurface(bytes), width, height);
  if (bitmap.IsEmpty()) return std::nullopt;
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  StartCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return bytes;
}

}  // namespace quorvel
