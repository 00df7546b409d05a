#include "engine/render/surface.h"

#include <SDL2/SDL.h>

#include <array>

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
  // Each row of the result takes a few neighbouring rows, and the next one starts at most at the
  // last of them, so two converted rows serve nearly every call.
  struct Row {
    int y = -1;
    std::vector<Pixel> pixels;
  };
  std::array<Row, 2> rows;
  size_t next = 0;
  bool failed = false;
  const auto rowAt = [&](int y) -> const Pixel* {
    for (const Row& row : rows) {
      if (row.y == y) return row.pixels.data();
    }
    Row& row = rows[next++ % rows.size()];
    row.y = y;
    row.pixels.resize(surface->w);
    const auto* source = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    if (SDL_ConvertPixels(surface->w, 1, surface->format->format, source, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, row.pixels.data(),
                          surface->w * static_cast<int>(sizeof(Pixel))) != 0) {
      failed = true;
    }
    return row.pixels.data();
  };
  Bitmap bitmap = Bitmap::ResizedRows(surface->w, surface->h, rowAt, width, height);
  if (failed) return {};
  return bitmap;
}

}  // namespace quorvel
