#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/platform/files.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_block.h"
#include "support/likeness.h"

namespace quorvel {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The pixel whose bottom left corner is this point of the canvas.
Pixel PixelAt(const Bitmap& shot, int x, int y) { return shot.At(x, shot.height - 1 - y); }

// The box around everything that is not black.
Rect Ink(const Bitmap& shot) {
  Rect ink{kCanvasSize, {}};
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (PixelAt(shot, x, y).r < 64) continue;
      ink.min = {std::min<float>(ink.min.x, x), std::min<float>(ink.min.y, y)};
      ink.max = {std::max<float>(ink.max.x, x + 1), std::max<float>(ink.max.y, y + 1)};
    }
  }
  return ink;
}

TEST(Window, OneListDrawsAlikeInOneWindowAfterAnother) {
  Bitmap flag(16, 16, kBlue);
  std::fill_n(flag.pixels.begin(), 16 * 8, kRed);
  DrawList list;
  Painter painter(list, 1);
  painter.DrawSprite(Sprite::From(flag), {{200, 0}, {300, 100}}, kWhite);
  painter.FillRect({{400, 0}, {500, 100}}, {0, 0, 1}, 50);
  painter.state.clip = {{10, 20}, {30, 40}};
  painter.FillRect({{0, 0}, {100, 100}}, {1, 0, 0});

  for (const auto kind :
       {Window::Kind::Software, Window::Kind::Offscreen, Window::Kind::Software}) {
    const Bitmap shot = Window(kind, "").Capture(list);
    ASSERT_EQ(shot.pixels.size(), 720 * 1280);
    const std::tuple<int, int, Pixel> expected[] = {
        {250, 90, kRed}, {250, 10, kBlue},     {450, 50, kBlue}, {403, 3, kBlackPixel},
        {10, 20, kRed},  {9, 20, kBlackPixel}, {29, 39, kRed},   {29, 40, kBlackPixel}};
    for (const auto& [x, y, pixel] : expected)
      EXPECT_EQ(PixelAt(shot, x, y), pixel) << x << "," << y;
  }
}

// Colour that changes by less than a level from one texel to the next, so that renderers that
// sample it differently agree to a level or two.
Bitmap Gradient(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.At(x, y) = {static_cast<uint8_t>(x * 255 / width),
                          static_cast<uint8_t>(y * 255 / height), 128, 255};
    }
  }
  return picture;
}

// The most that a channel of one pixel differs between the drawings.
int MostLevels(const Bitmap& one, const Bitmap& other) {
  int most = 0;
  for (size_t index = 0; index < one.pixels.size(); ++index) {
    const Pixel a = one.pixels[index];
    const Pixel b = other.pixels[index];
    most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  return most;
}

TEST(Window, PicturesDrawInTheSoftwareWindowAsInOpenGL) {
  // A table's backdrop is larger than the canvas, as SDL's software rasteriser could not draw.
  const Sprite backdrop = Sprite::From(Gradient(1080, 1920));
  Bitmap checks(40, 30);
  for (int y = 0; y < checks.height; ++y) {
    for (int x = 0; x < checks.width; ++x) checks.At(x, y) = (x + y) % 2 ? kRed : kBlue;
  }
  const Sprite fine = Sprite::From(checks);
  const Rect canvas{{}, kCanvasSize};
  const struct {
    const char* what;
    std::function<void(Painter&)> draw;
    int mostLevels = 255;  // for any one pixel, beyond what is alike
  } cases[] = {
      {"a large picture over the whole canvas",
       [&](Painter& painter) { painter.DrawSprite(backdrop, canvas, kWhite); }, 3},
      {"the same with round corners",
       [&](Painter& painter) { painter.DrawSprite(backdrop, canvas.Grown(-20), kWhite, 80); }},
      {"the same mirrored and faded",
       [&](Painter& painter) {
         painter.state.transform = Transform::From({kCanvasSize.x, 0}, {-1, 1}, 0);
         painter.DrawSprite(backdrop, canvas, {1, 1, 1, 0.6f});
       }},
      {"the same turned",
       [&](Painter& painter) {
         painter.state.transform = Transform::From(kCanvasSize / 2, {1, 1}, 30);
         painter.DrawSprite(backdrop, {-kCanvasSize / 2, kCanvasSize / 2}, kWhite);
       }},
      {"a fine picture drawn pixel for pixel",
       [&](Painter& painter) {
         painter.DrawSprite(fine, {{101, 203}, {141, 233}}, kWhite);
       },
       0},
      {"the same with round corners",
       [&](Painter& painter) {
         painter.DrawSprite(fine, {{300, 600}, {340, 630}}, kWhite, 6);
       }},
  };
  Window openGl(Window::Kind::Offscreen, "");
  Window software(Window::Kind::Software, "");
  for (const auto& each : cases) {
    DrawList list;
    Painter painter(list, 1);
    each.draw(painter);
    const Bitmap drawn = software.Capture(list);
    const Bitmap expected = openGl.Capture(list);
    const Likeness likeness = Compare(drawn, expected);
    EXPECT_TRUE(likeness.IsClose()) << each.what << ": " << likeness.Describe();
    EXPECT_LE(MostLevels(drawn, expected), each.mostLevels) << each.what;
  }
}

TEST(Window, ChineseTextIsCenteredInItsBoxAtEverySize) {
  Window window(Window::Kind::Software, "");
  // Later sizes are added to an atlas that the window has already copied.
  for (const int size : {20, 64, 400}) {
    DrawList list;
    Painter painter(list, 1);
    TextBlock("国", {.size = size}, kCanvasSize).Draw(painter, {}, kWhite);
    const Rect ink = Ink(window.Capture(list));
    EXPECT_NEAR(ink.Height(), size * 0.88, size * 0.1);
    EXPECT_LE((ink.Center() - kCanvasSize / 2).Length(), 1 + size * 0.03) << size;
  }
}

// The colour in which the window draws the picture over a square of the canvas.
Pixel DrawnBy(Window& window, const std::shared_ptr<Texture>& texture) {
  DrawList list;
  Painter(list, 1).DrawSprite({.texture = texture}, {{0, 0}, {100, 100}}, kWhite);
  return PixelAt(window.Capture(list), 50, 50);
}

// A picture read from a file that the next scene has not drawn leaves the window's copies a while
// after the scene changed, and is read anew when it is drawn again; one drawn since, or prepared,
// stays. Each file is then changed, so that which was read anew shows. The frame that first drew
// the scene lets nothing go, for what it has still to draw would be read again at once.
TEST(Window, PicturesOfASceneThatIsGoneAreReadAgain) {
  const TemporaryFolder folder;
  Window window(Window::Kind::Software, "");
  const auto Drawn = [&](const std::shared_ptr<Texture>& texture) {
    return DrawnBy(window, texture);
  };
  const struct {
    const char* name;
    bool isPrepared;
    bool isDrawnAfterTheChange;
    bool isDrawnLateInTheFirstFrame;
    Pixel drawnAgain;
  } cases[] = {
      {"left behind", false, false, false, kBlue},
      {"drawn in the new scene", false, true, false, kRed},
      {"prepared", true, false, false, kRed},
      {"drawn late in the first frame", false, false, true, kRed},
  };
  std::vector<std::shared_ptr<Texture>> textures;
  for (const auto& c : cases) {
    std::ofstream(folder.Path() / c.name, std::ios::binary) << EncodePng(Bitmap(4, 4, kRed));
    textures.push_back(
        std::make_shared<Texture>(folder.Path() / c.name, PictureSize{4, 4}, c.name));
    if (c.isPrepared) window.Prepare(textures.back(), 0);
    EXPECT_EQ(Drawn(textures.back()), kRed) << c.name;
  }
  Renderer::NoteSceneChange();
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].isDrawnAfterTheChange) Drawn(textures[i]);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  for (const auto& c : cases) {
    std::ofstream(folder.Path() / c.name, std::ios::binary) << EncodePng(Bitmap(4, 4, kBlue));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].isDrawnLateInTheFirstFrame) {
      EXPECT_EQ(Drawn(textures[i]), kRed) << cases[i].name;
    }
  }
  Renderer::NoteFrame();
  Drawn(Sprite::From(Bitmap(2, 2, kBlue)).texture);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Drawn(textures[i]), cases[i].drawnAgain) << cases[i].name;
  }
}

// Within one scene, a picture read from a file that nothing drew for a long while of the engine's
// time leaves the copies too, and is read anew when it is drawn again; one drawn meanwhile stays.
TEST(Window, PicturesUndrawnForLongInOneSceneAreReadAgain) {
  const TemporaryFolder folder;
  Window window(Window::Kind::Software, "");
  const auto Drawn = [&](const std::shared_ptr<Texture>& texture) {
    return DrawnBy(window, texture);
  };
  std::vector<std::shared_ptr<Texture>> textures;
  for (const char* name : {"left alone", "drawn now and then"}) {
    std::ofstream(folder.Path() / name, std::ios::binary) << EncodePng(Bitmap(4, 4, kRed));
    textures.push_back(std::make_shared<Texture>(folder.Path() / name, PictureSize{4, 4}, name));
    EXPECT_EQ(Drawn(textures.back()), kRed) << name;
  }
  for (int minute = 0; minute < 2; ++minute) {
    Renderer::NoteFrame(31);
    Drawn(textures[1]);
  }
  for (const char* name : {"left alone", "drawn now and then"}) {
    std::ofstream(folder.Path() / name, std::ios::binary) << EncodePng(Bitmap(4, 4, kBlue));
  }
  EXPECT_EQ(Drawn(textures[0]), kBlue);
  EXPECT_EQ(Drawn(textures[1]), kRed);
}

// Draws the canvas blue, then two red parts, and checks that the display was sent all of the first
// frame and only those parts of the second. Gives all of the output.
Rect ExpectPresentsOnlyWhatWasDrawn(Window& window) {
  const float scale = window.PixelScale();
  const Vec2 pixels{std::floor(kCanvasSize.x * scale + 0.5f),
                    std::floor(kCanvasSize.y * scale + 0.5f)};

  DrawList whole;
  Painter(whole, scale).FillRect({{}, kCanvasSize}, {0, 0, 1});
  EXPECT_TRUE(window.Present(whole, {{}, pixels}));
  const std::vector<Rect> all = window.Presented();
  EXPECT_EQ(all.size(), 1u);
  if (all.size() != 1) return {};
  EXPECT_GE(all[0].Width(), pixels.x);
  EXPECT_GE(all[0].Height(), pixels.y);
  const Vec2 corner{std::floor((all[0].Width() - pixels.x) / 2),
                    std::floor((all[0].Height() - pixels.y) / 2)};

  DrawList parts;
  const Rect changed[] = {{{10, 20}, {30, 40}}, {{100, 200}, {104, 260}}};
  for (const Rect& part : changed) {
    parts.BeginArea(part);
    Painter(parts, scale).FillRect({{}, kCanvasSize}, {1, 0, 0});
  }
  EXPECT_TRUE(window.Present(parts, changed[0].Union(changed[1])));
  const std::vector<Rect> presented = window.Presented();
  EXPECT_EQ(presented.size(), std::size(changed));
  for (size_t index = 0; index < std::min(presented.size(), std::size(changed)); ++index) {
    EXPECT_EQ(presented[index].min, changed[index].min + corner);
    EXPECT_EQ(presented[index].max, changed[index].max + corner);
  }
  const Bitmap shown = window.Shown();
  EXPECT_EQ(shown.At(15, 25), kRed);
  EXPECT_EQ(shown.At(50, 25), kBlue);
  return all[0];
}

// A desktop window that draws in software sends the display only the parts of a frame drawn.
TEST(Window, ASoftwareDesktopWindowPresentsOnlyWhatWasDrawn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Window window(Window::Kind::Desktop, "");
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_VIDEODRIVER");
  ExpectPresentsOnlyWhatWasDrawn(window);
}

// So does one drawn through OpenGL on a display whose driver can send a part of the back buffer,
// and a capture, which draws over the back buffer, has the next frame sent whole.
TEST(Window, AnOpenGLDesktopWindowPresentsOnlyWhatWasDrawn) {
  if (!getenv("DISPLAY") || getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "no display";
  std::optional<Window> window;
  try {
    window.emplace(Window::Kind::Desktop, "");
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << error.what();
  }
  if (!window->PresentsParts()) GTEST_SKIP() << "this display's OpenGL presents whole frames";
  const Rect output = ExpectPresentsOnlyWhatWasDrawn(*window);

  DrawList list;
  Painter(list, window->PixelScale()).FillRect({{}, kCanvasSize}, {0, 1, 0});
  window->Capture(list);
  const Rect part{{40, 50}, {60, 70}};
  DrawList again;
  again.BeginArea(part);
  Painter(again, window->PixelScale()).FillRect({{}, kCanvasSize}, {0, 0, 1});
  EXPECT_TRUE(window->Present(again, part));
  const std::vector<Rect> presented = window->Presented();
  ASSERT_EQ(presented.size(), 1u);
  EXPECT_EQ(presented[0], output);
  const Bitmap shown = window->Shown();
  EXPECT_EQ(shown.At(15, 25), kRed);
  EXPECT_EQ(shown.At(50, 60), kBlue);
}

TEST(Window, WithoutADisplayTheDesktopKindFails) {
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("XDG_RUNTIME_DIR");
  setenv("DISPLAY", "/nowhere", 1);
  EXPECT_THROW(Window(Window::Kind::Desktop, ""), std::runtime_error);
}

}  // namespace
}  // namespace quorvel
