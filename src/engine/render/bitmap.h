#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory: rows from the top, alpha not premultiplied.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool IsEmpty() const { return pixels.empty(); }

  // Smooth in both directions.
  Bitmap Resized(int newWidth, int newHeight) const;
  // The same from a picture that is not at hand whole: `rowAt(y)` gives row y, which needs to stay
  // until the next call.
  template <class RowAt>
  static Bitmap ResizedRows(int width, int height, const RowAt& rowAt, int newWidth,
                            int newHeight) {
    const auto read = [](const void* rows, int y) -> const Pixel* {
      return (*static_cast<const RowAt*>(rows))(y);
    };
    return ResizedRows(width, height, read, &rowAt, newWidth, newHeight);
  }
  // The region is held to the picture.
  Bitmap Cropped(int x, int y, int newWidth, int newHeight) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

 private:
  using RowReader = const Pixel* (*)(const void* rows, int y);
  static Bitmap ResizedRows(int width, int height, RowReader read, const void* rows, int newWidth,
                            int newHeight);
};

inline constexpr int kLargestPictureSide = 4096;

// PNG and JPEG only. A picture with a side above the limit is refused before it is decoded. Safe on
// any thread.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
// The same resized as Bitmap::Resized does, without the whole picture beside what was decoded.
std::optional<Bitmap> DecodePicture(std::string_view bytes, int width, int height);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace quorvel
