#include "engine/render/surface.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace quorvel {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap ToBitmap(const Surface& surface) {
  if (!surface) return {};
  Surface converted;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
  }
  const SDL_Surface& source = converted ? *converted : *surface;
  Bitmap bitmap(source.w, source.h);
  const auto* pixels = static_cast<const Pixel*>(source.pixels);
  const size_t stride = source.pitch / sizeof(Pixel);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(pixels + y * stride, bitmap.width, &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace quorvel
