#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace quorvel {

// Pictures that a screen shows from its first frame on, copied to the window while the loop is
// idle, so that the frame that first shows them has none left to decode. Each is copied at the size
// that shows it at its own size; where a screen shows one smaller, it decodes that size itself.
void PreparePicturesAhead(std::span<const char* const> paths);
// The same for one that a screen shows at that size, in canvas units.
void PreparePictureAhead(const char* path, Vec2 shown);

// The players' built-in avatars, which the hall's rows and every seat show.
void PrepareAvatarsAhead();

}  // namespace quorvel
