#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <map>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/surface.h"

namespace quorvel {
namespace {

struct Kind {
  int type;
  int depth;
  bool isInterlaced = false;
  bool hasClearColor = false;
};

void Append(png_structp png, png_bytep data, size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
}

// A 37 x 75 picture of that kind, with every channel varying and some of it clear.
std::string Png(const Kind& kind) {
  constexpr int kWidth = 37;
  constexpr int kHeight = 75;
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, Append, nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, kind.depth, kind.type,
               kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9),
                  static_cast<png_byte>(i * i)};
  }
  if (kind.type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 16);
  if (kind.hasClearColor) {
    png_color_16 clear{.index = 3, .red = 21, .green = 33, .blue = 0, .gray = 21};
    png_byte alphas[] = {255, 0, 128, 0};
    png_set_tRNS(png, info, alphas, kind.type == PNG_COLOR_TYPE_PALETTE ? 4 : 0, &clear);
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int bytesPerSample = kind.depth == 16 ? 2 : 1;
  std::vector<png_byte> row(static_cast<size_t>(kWidth) * channels * bytesPerSample);
  std::vector<std::vector<png_byte>> rows;
  for (int y = 0; y < kHeight; ++y) {
    for (size_t at = 0; at < row.size(); ++at) {
      const int x = static_cast<int>(at) / (channels * bytesPerSample);
      const int channel = static_cast<int>(at) / bytesPerSample % channels;
      int value = (x * 7 + y * 11 + channel * 50 + static_cast<int>(at) % 2 * 3) % 256;
      if (kind.type == PNG_COLOR_TYPE_PALETTE) value %= 16;
      // The clear colour of RGB and grey pictures.
      if (kind.hasClearColor && (x + y) % 5 == 0 && kind.type != PNG_COLOR_TYPE_PALETTE) {
        value = channel == 0 ? 21 : channel == 1 ? 33 : 0;
        if (kind.type == PNG_COLOR_TYPE_GRAY) value = 21;
      }
      const bool isAlpha = channel == channels - 1 && (kind.type & PNG_COLOR_MASK_ALPHA);
      if (isAlpha && (x + y) % 3 == 0) value = 0;
      row[at] = static_cast<png_byte>(value);
    }
    rows.push_back(row);
  }
  std::vector<png_bytep> pointers;
  for (auto& each : rows) pointers.push_back(each.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

Bitmap ReadWhole(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Bitmap bitmap = ToBitmap(Surface(IMG_LoadPNG_RW(stream)));
  SDL_RWclose(stream);
  return bitmap;
}

// Plain 8-bit RGB and RGBA rows are read a row at a time, the rest whole; either way a picture
// comes out as the image library reads it, and shrunk as it would be after that.
TEST(PictureCodec, EveryKindOfPngDecodesAsTheImageLibraryReadsIt) {
  const std::map<std::string, Kind> kinds{
      {"rgba", {PNG_COLOR_TYPE_RGB_ALPHA, 8}},
      {"rgb", {PNG_COLOR_TYPE_RGB, 8}},
      {"rgb with a clear colour", {PNG_COLOR_TYPE_RGB, 8, false, true}},
      {"interlaced rgba", {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}},
      {"16-bit rgba", {PNG_COLOR_TYPE_RGB_ALPHA, 16}},
      {"palette with clear entries", {PNG_COLOR_TYPE_PALETTE, 8, false, true}},
      {"grey", {PNG_COLOR_TYPE_GRAY, 8}},
      {"grey and alpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8}},
  };
  for (const auto& [name, kind] : kinds) {
    const std::string bytes = Png(kind);
    const Bitmap whole = ReadWhole(bytes);
    ASSERT_EQ(whole.width, 37) << name;
    EXPECT_EQ(DecodePicture(bytes).value().pixels, whole.pixels) << name;
    for (const auto& [width, height] : {std::pair{18, 37}, {9, 5}, {37, 75}, {1, 1}}) {
      EXPECT_EQ(DecodePicture(bytes, width, height).value().pixels,
                whole.Resized(width, height).pixels)
          << name << " at " << width << " x " << height;
    }
  }
}

TEST(PictureCodec, APngCutShortInItsRowsIsRefusedAtAnySize) {
  for (const Kind kind : {Kind{PNG_COLOR_TYPE_RGB_ALPHA, 8}, Kind{PNG_COLOR_TYPE_PALETTE, 8}}) {
    const std::string bytes = Png(kind);
    const std::string cut = bytes.substr(0, bytes.size() * 2 / 3);
    EXPECT_FALSE(DecodePicture(cut));
    EXPECT_FALSE(DecodePicture(cut, 18, 37));
  }
}

}  // namespace
}  // namespace quorvel
