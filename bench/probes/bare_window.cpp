// The floor for start-up and memory: a window that draws one Chinese label.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

}  // namespace

int main() {
  constexpr int kWidth = 720;
  constexpr int kHeight = 1280;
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
