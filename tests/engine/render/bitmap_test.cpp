#include "engine/render/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

// A black picture, written by one of the library's encoders.
template <class Save>
std::string Encoded(int width, int height, Save save) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  std::string bytes(100'000, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(save(surface.get(), stream), 0);
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  return bytes;
}

std::string Jpeg(int width, int height) {
  return Encoded(width, height,
                 [](auto* from, auto* to) { return IMG_SaveJPG_RW(from, to, 0, 80); });
}

TEST(Bitmap, PngAndJpegAreDecoded) {
  Bitmap bitmap(3, 2, kRed);
  bitmap.At(2, 1) = {1, 2, 3, 4};
  EXPECT_EQ(DecodePicture(EncodePng(bitmap)).value().pixels, bitmap.pixels);

  const Bitmap photo = DecodePicture(Jpeg(kLargestPictureSide, 5)).value();
  EXPECT_EQ(photo.width, kLargestPictureSide);
  EXPECT_EQ(photo.At(7, 4), (Pixel{0, 0, 0, 255}));
}

// What decoders hand over: packed formats of three and four bytes in either order, a palette, and
// a colour key, which turns its pixels clear.
TEST(Bitmap, EverySurfaceFormatConvertsToTheSamePixels) {
  constexpr Pixel kGreen{0, 200, 0, 255};
  constexpr Pixel kBlue{10, 20, 250, 255};
  const auto filled = [&](uint32_t format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format));
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
      const SDL_Color colors[] = {{255, 0, 0, 255}, {0, 200, 0, 255}, {10, 20, 250, 255}};
      SDL_SetPaletteColors(surface->format->palette, colors, 0, 3);
    }
    const Pixel pixels[] = {kRed, kGreen, kBlue, kBlue, kGreen, kRed};
    const uint8_t indices[] = {0, 1, 2, 2, 1, 0};
    for (int index = 0; index < 6; ++index) {
      const Pixel pixel = pixels[index];
      const uint32_t value = SDL_ISPIXELFORMAT_INDEXED(format)
                                 ? indices[index]
                                 : SDL_MapRGBA(surface->format, pixel.r, pixel.g, pixel.b, pixel.a);
      const int bytes = surface->format->BytesPerPixel;
      auto* at = static_cast<uint8_t*>(surface->pixels) + (index / 3) * surface->pitch +
                 (index % 3) * bytes;
      std::memcpy(at, &value, bytes);  // little-endian: the low bytes are the pixel's
    }
    return surface;
  };
  const std::vector<Pixel> expected{kRed, kGreen, kBlue, kBlue, kGreen, kRed};
  for (const uint32_t format :
       {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_ARGB8888,
        SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_INDEX8}) {
    EXPECT_EQ(ToBitmap(filled(format)).pixels, expected) << SDL_GetPixelFormatName(format);
  }
  for (const uint32_t format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
    Surface keyed = filled(format);
    SDL_SetColorKey(keyed.get(), SDL_TRUE,
                    SDL_ISPIXELFORMAT_INDEXED(format) ? 1 : SDL_MapRGB(keyed->format, 0, 200, 0));
    const Bitmap bitmap = ToBitmap(std::move(keyed));
    EXPECT_EQ(bitmap.At(1, 0).a, 0) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(bitmap.At(0, 0), kRed) << SDL_GetPixelFormatName(format);
  }
  EXPECT_TRUE(ToBitmap(Surface()).IsEmpty());
}

// Shrunk as it is decoded, a picture comes out as decoded whole and then shrunk: with and without
// alpha, by halves and by odd ratios, and left as it is at its own size.
TEST(Bitmap, DecodingAtASizeShrinksAsResizingDoes) {
  Bitmap clear(37, 75);
  Bitmap solid(37, 75);
  for (int y = 0; y < 75; ++y) {
    for (int x = 0; x < 37; ++x) {
      const auto byte = [](int value) { return static_cast<uint8_t>(value % 256); };
      clear.At(x, y) = {byte(x * 7), byte(y * 11), byte(x * y), byte((x + y) % 3 == 0 ? 0 : 200)};
      solid.At(x, y) = {byte(x * 7), byte(y * 11), byte(x * y), 255};
    }
  }
  const std::string rgb = Encoded(37, 75, [&](auto*, auto* to) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(solid.pixels.data(), 37, 75, 32,
                                                             37 * 4, SDL_PIXELFORMAT_RGBA32));
    const Surface packed(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    return IMG_SavePNG_RW(packed.get(), to, 0);
  });
  const std::map<std::string, std::string> pictures{
      {"with alpha", EncodePng(clear)}, {"without", rgb}, {"jpeg", Jpeg(37, 75)}};
  for (const auto& [name, bytes] : pictures) {
    const Bitmap whole = DecodePicture(bytes).value();
    for (const auto& [width, height] : {std::pair{18, 37}, {9, 5}, {25, 49}, {37, 75}, {1, 1}}) {
      EXPECT_EQ(DecodePicture(bytes, width, height).value().pixels,
                whole.Resized(width, height).pixels)
          << name << " at " << width << " x " << height;
    }
  }
  EXPECT_FALSE(DecodePicture("<html>404</html>", 4, 4));
}

TEST(Bitmap, BadHugeAndForeignPicturesAreRefused) {
  const std::string png = EncodePng(Bitmap(8, 8, kRed));
  const std::map<std::string, std::string> cases{
      {"empty", ""},
      {"web page", "<html>404</html>"},
      {"svg", R"(<svg width="4" height="4"></svg>)"},
      {"bmp", Encoded(4, 4, [](auto* from, auto* to) { return SDL_SaveBMP_RW(from, to, 0); })},
      {"png cut in the header", png.substr(0, 18)},
      {"png cut in the pixels", png.substr(0, 45)},
      {"wide png", EncodePng(Bitmap(kLargestPictureSide + 1, 1))},
      {"tall jpeg", Jpeg(1, kLargestPictureSide + 1)},
      {"jpeg cut in the header", Jpeg(8, 8).substr(0, 30)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(DecodePicture(bytes)) << name;
}

TEST(Bitmap, ShrinkingAveragesWithoutTheColorOfClearPixels) {
  Bitmap bitmap(2, 2);
  bitmap.At(0, 0) = bitmap.At(1, 1) = kRed;
  EXPECT_EQ(bitmap.Resized(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(Bitmap, CroppingIsHeldToThePicture) {
  Bitmap bitmap(4, 4);
  bitmap.At(3, 0) = kRed;
  EXPECT_EQ(bitmap.Cropped(3, -5, INT32_MAX, 6).pixels, std::vector{kRed});
  EXPECT_TRUE(bitmap.Cropped(9, 0, 2, 2).IsEmpty());
}

TEST(Texture, ADecodeAheadServesTheFirstDrawingAndAnyLater) {
  const TemporaryFolder folder;
  const auto Texture = [&](const std::string& name, const std::string& bytes, int level = 0) {
    std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    auto texture =
        std::make_shared<quorvel::Texture>(folder.Path() / name, PictureSize{4, 2}, name);
    texture->DecodeAhead(level);
    return texture;
  };
  const auto red = Texture("red", EncodePng(Bitmap(4, 2, kRed)));
  EXPECT_EQ(red->Level(0).pixels, Bitmap(4, 2, kRed).pixels);
  EXPECT_EQ(red->Level(1).At(0, 0), kRed);
  EXPECT_EQ(red->Level(0).width, 4);
  const auto halved = Texture("halved", EncodePng(Bitmap(4, 2, kRed)), 1);
  EXPECT_EQ(halved->Level(1).pixels, Bitmap(2, 1, kRed).pixels);
  EXPECT_EQ(halved->Level(0).pixels, Bitmap(4, 2, kRed).pixels);

  // The next decode ahead lets this one go, and drawing it then decodes it anew.
  const auto untaken = Texture("untaken", EncodePng(Bitmap(4, 2, kRed)));
  const auto broken = Texture("broken", "<html>404</html>");
  EXPECT_EQ(broken->Level(0).pixels, Bitmap(4, 2).pixels);
  EXPECT_EQ(untaken->Level(0).pixels, Bitmap(4, 2, kRed).pixels);
}

TEST(Texture, ADecodeAheadNeverWaitsForAnOlderOne) {
  const TemporaryFolder folder;
  // Reading a pipe waits until something is written into it. Two, which windows wait for, keep the
  // decoding threads busy.
  std::vector<std::shared_ptr<Texture>> older;
  for (const char* name : {"stuck", "stuck too"}) {
    ASSERT_EQ(mkfifo((folder.Path() / name).c_str(), 0600), 0);
    older.push_back(std::make_shared<Texture>(folder.Path() / name, PictureSize{4, 2}, name));
    older.back()->DecodeAhead();
    older.back()->KeepDecodingAhead();
  }
  // Lets the older decodes end, unused: at once when told, or else when the test has hung.
  std::atomic<bool> gaveUp = false;
  std::jthread release([&](const std::stop_token& told) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    gaveUp = !std::condition_variable_any().wait_for(lock, told, std::chrono::seconds(20),
                                                     [&] { return told.stop_requested(); });
    for (const char* name : {"stuck", "stuck too"}) {
      std::ofstream(folder.Path() / name, std::ios::binary) << "";
    }
  });

  const std::filesystem::path file = folder.Path() / "red";
  std::ofstream(file, std::ios::binary) << EncodePng(Bitmap(4, 2, kRed));
  const auto newer = std::make_shared<Texture>(file, PictureSize{4, 2}, "red");
  newer->DecodeAhead();
  EXPECT_EQ(newer->Level(0).pixels, Bitmap(4, 2, kRed).pixels);
  EXPECT_FALSE(gaveUp);
}

TEST(Texture, ALaterDecodeAheadLetsAnEarlierOneGoUnlessAWindowWaitsForIt) {
  const Platform platform(Platform::Kind::Recording);
  Engine engine(std::make_unique<Window>(Window::Kind::Software, ""));
  const TemporaryFolder folder;
  const auto Texture = [&](const std::string& name, int level) {
    std::ofstream(folder.Path() / name, std::ios::binary) << EncodePng(Bitmap(4, 2, kRed));
    auto texture =
        std::make_shared<quorvel::Texture>(folder.Path() / name, PictureSize{4, 2}, name);
    texture->DecodeAhead(level);
    return texture;
  };
  const auto felt = Texture("felt", 1);
  engine.PrepareAhead(felt, 1);
  const auto backdrop = Texture("backdrop", 0);
  const auto later = Texture("later", 0);
  while (felt->IsDecodingAhead() || later->IsDecodingAhead()) std::this_thread::yield();
  EXPECT_FALSE(backdrop->IsDecodingAhead());
  // Only a decode on the spot sees the files change.
  for (const char* name : {"felt", "backdrop"}) {
    std::ofstream(folder.Path() / name, std::ios::binary) << EncodePng(Bitmap(4, 2));
  }
  EXPECT_EQ(felt->Level(1).pixels, Bitmap(2, 1, kRed).pixels);
  EXPECT_EQ(backdrop->Level(0).pixels, Bitmap(4, 2).pixels);
  EXPECT_EQ(later->Level(0).pixels, Bitmap(4, 2, kRed).pixels);
}

TEST(Texture, PreparingAheadWaitsWhileFramesDrawButNotForLong) {
  const Platform platform(Platform::Kind::Recording);
  const TemporaryFolder folder;
  struct Case {
    int drawnFrames;
    int stillFrames;
    bool prepared;
  };
  const Case cases[] = {{2, 0, false}, {2, 1, true}, {20, 0, true}};
  for (const auto& [drawnFrames, stillFrames, prepared] : cases) {
    Engine engine(std::make_unique<Window>(Window::Kind::Software, ""));
    const std::filesystem::path file = folder.Path() / "felt";
    std::ofstream(file, std::ios::binary) << EncodePng(Bitmap(4, 2, kRed));
    const auto felt = std::make_shared<Texture>(file, PictureSize{4, 2}, "felt");
    felt->DecodeAhead(1);
    engine.PrepareAhead(felt, 1);
    while (felt->IsDecodingAhead()) std::this_thread::yield();
    for (int frame = 0; frame < drawnFrames; ++frame) {
      Stage::Get().Invalidate();
      engine.Step(Engine::kFrameSeconds);
    }
    for (int frame = 0; frame < stillFrames; ++frame) engine.Step(Engine::kFrameSeconds);
    // Once the window has taken the decode ahead, only a decode on the spot sees the file change.
    std::ofstream(file, std::ios::binary) << EncodePng(Bitmap(4, 2));
    EXPECT_EQ(felt->Level(1).pixels, Bitmap(2, 1, prepared ? Pixel{} : kRed).pixels)
        << drawnFrames << " drawn, " << stillFrames << " still";
  }
}

TEST(Texture, OnlyTheMainThreadDecodesAhead) {
  const auto texture = std::make_shared<Texture>("unread.png", PictureSize{4, 2}, "unread");
  EXPECT_THROW(std::async(std::launch::async, [&] { texture->DecodeAhead(); }).get(),
               std::logic_error);
  EXPECT_FALSE(texture->IsDecodingAhead());
}

}  // namespace
}  // namespace quorvel
