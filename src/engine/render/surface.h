#pragma once

#include <memory>

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace quorvel {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converts from any pixel format, and frees the surface. No surface gives the empty bitmap.
Bitmap ToBitmap(Surface surface);
// Resized as Bitmap::Resized does, a few rows converted at a time.
Bitmap ToBitmap(Surface surface, int width, int height);

}  // namespace quorvel
