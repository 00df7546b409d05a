/*
 * Loads packaged sprites and asks the engine to prepare each texture at the level that suits its
 * size on the screen. The public calls differ only in where that size comes from; a missing
 * picture is skipped.
 */
#include "device/pictures/pictures_ahead.h"

#include <cmath>

#include "device/pictures/built_in_heads.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

// Shrinking by the root of the ratio of the areas, as drawing does.
void PrepareAhead(const Sprite& sprite, Vec2 shown) {
  if (!sprite) return;
  Engine& engine = Engine::Get();
  const Vec2 pixels = sprite.Size() * sprite.pixelsPerUnit;
  const Vec2 onScreen = shown * engine.PixelScale();
  // 200 x 200 pixels shown on 50 x 50 give sqrt(40000 / 2500) = 4. `shown` must not have a zero
  // side, since the area divides.
  const float shrink = std::sqrt(pixels.x * pixels.y / (onScreen.x * onScreen.y));
  engine.PrepareAhead(sprite.texture, sprite.texture->LevelFor(shrink));
}

void PrepareAhead(const Sprite& sprite) {
  if (sprite) PrepareAhead(sprite, sprite.Size());
}

}  // namespace

void PreparePicturesAhead(std::span<const char* const> paths) {
  for (const char* path : paths) PrepareAhead(TryLoadSprite(path));
}

void PreparePictureAhead(const char* path, Vec2 shown) { PrepareAhead(TryLoadSprite(path), shown); }

void PrepareAvatarsAhead() {
  for (int index = 1; index <= SystemHeads::kCount; ++index) {
    PrepareAhead(SystemHeads::LoadSprite(index));
  }
}

}  // namespace quorvel
