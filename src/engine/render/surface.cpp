#include "engine/render/surface.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace quorvel {
namespace {

// A palette or a colour key takes the surface's own conversion, which turns the key clear; the rest
// convert row by row.
bool NeedsWholeConversion(SDL_Surface* surface) {
  return SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface);
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap ToBitmap(Surface surface) {
  if (!surface) return {};
  if (NeedsWholeConversion(surface.get())) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
  }
  Bitmap bitmap(surface->w, surface->h);
  if (bitmap.IsEmpty()) return {};
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                        bitmap.width * static_cast<int>(sizeof(Pixel))) != 0) {
    return {};
  }
  return bitmap;
}

Bitmap ToBitmap(Surface surface, int width, int height) {
  if (!surface) return {};
  if (surface->w == width && surface->h == height) return ToBitmap(std::move(surface));
  if (NeedsWholeConversion(surface.get())) {
    return ToBitmap(std::move(surface)).Resized(width, height);
  }
  // Rows are asked for in order, each at most twice, so a block of them converted at once serves
  // the next calls.
  constexpr int kBlockRows = 32;
  std::vector<Pixel> block;
  int from = 0;
  int count = 0;
  bool failed = false;
  const int stride = surface->w;
  const auto rowAt = [&](int y) -> const Pixel* {
    if (y < from || y >= from + count) {
      from = y;
      count = std::min(kBlockRows, surface->h - y);
      block.resize(static_cast<size_t>(stride) * count);
      const auto* source = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      if (SDL_ConvertPixels(surface->w, count, surface->format->format, source, surface->pitch,
                            SDL_PIXELFORMAT_RGBA32, block.data(),
                            stride * static_cast<int>(sizeof(Pixel))) != 0) {
        failed = true;
      }
    }
    return block.data() + static_cast<size_t>(y - from) * stride;
  };
  Bitmap bitmap = Bitmap::ResizedRows(surface->w, surface->h, rowAt, width, height);
  if (failed) return {};
  return bitmap;
}

}  // namespace quorvel
