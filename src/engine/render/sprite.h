#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace quorvel {

struct Bitmap;
class Texture;

// A picture that a graphic can show. Copies share their texture; the default one is empty.
struct Sprite {
  static Sprite From(Bitmap bitmap, std::string name = {}, Insets border = {});

  explicit operator bool() const { return texture != nullptr; }
  // The resource path it was loaded from, or the name it was made with.
  const std::string& Name() const;
  // Its natural size in canvas units.
  Vec2 Size() const;
  bool operator==(const Sprite&) const = default;

  std::shared_ptr<Texture> texture;
  Insets border;  // in canvas units: what nine-slicing does not stretch
  float pixelsPerUnit = 1;
};

// The picture "art/PATH.png" among the assets, cached. Art has two pixels to the canvas unit. A
// missing one gives the empty sprite and is logged once.
Sprite LoadSprite(std::string_view path);
// The same, for callers to whom a missing picture is no fault.
Sprite TryLoadSprite(std::string_view path);

// Window pixels to the canvas unit, from which large art is decoded ahead at the size it is drawn
// at, unstretched. Until it is known, at full size.
void SetArtPixelScale(float scale);

}  // namespace quorvel
