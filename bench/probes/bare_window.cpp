// The floor for start-up and memory: a window that draws one Chinese label. `probe-bare-window
// window SECONDS` opens it on the display instead, as large as the client's, and redraws and
// presents it 60 times a second: the floor of a window that shows a frame in each refresh. It
// prints "ready" when the measured time begins and quits a little after SECONDS, so that a late
// last look from outside still finds it running.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "figures.h"

namespace {

TTF_Font* OpenChineseFont() {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcChar8* file = nullptr;
  FcPatternGetString(FcFontMatch(nullptr, wanted, &result), FC_FILE, 0, &file);
  return TTF_OpenFont(reinterpret_cast<const char*>(file), 30);
}

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

int PresentForSeconds(double seconds) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float scale = std::clamp(0.9f * usable.h / kHeight, 0.25f, 1.5f);
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale), 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  SDL_Surface* text = TTF_RenderUTF8_Blended(OpenChineseFont(), "牌局", {255, 255, 255, 255});
  if (!renderer || !text) return 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
  const SDL_Rect place{0, 0, text->w, text->h};
  std::printf("ready\n");
  std::fflush(stdout);
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>((seconds + 3) * 1000);
  for (Uint64 frame = SDL_GetTicks64(); frame < end; frame += 1000 / 60) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &place);
    SDL_RenderPresent(renderer);
    const Uint64 now = SDL_GetTicks64();
    if (now < frame + 1000 / 60) SDL_Delay(static_cast<Uint32>(frame + 1000 / 60 - now));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == std::string_view("window"))
    return PresentForSeconds(std::stod(argv[2]));
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), -1, 0);
  SDL_Surface* text = TTF_RenderUTF8_Blended(OpenChineseFont(), "牌局", {255, 255, 255, 255});
  if (!renderer || !text) return 1;

  const SDL_Rect place{0, 0, text->w, text->h};
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, text), nullptr, &place);
  // Reading the frame back waits until it has been drawn.
  std::vector<uint32_t> pixels(size_t{kWidth} * kHeight);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4);
  Report("first_frame_at", NowMilliseconds());
  Report("megabytes", ResidentMegabytes());
}
