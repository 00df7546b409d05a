#include "engine/render/surface.h"

#include <SDL2/SDL.h>

namespace quorvel {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap ToBitmap(Surface surface) {
  if (!surface) return {};
  // A palette or a colour key takes the surface's own conversion, which turns the key clear; the
  // rest go straight into the bitmap.
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get())) {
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

}  // namespace quorvel
