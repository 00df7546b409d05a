// The three white shapes that are generated in memory.
#include <algorithm>
#include <cmath>

#include "engine/render/bitmap.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr int kSide = 64;
constexpr int kCorner = 16;

// Opaque up to one pixel short of `edge`, and clear from there on.
uint8_t EdgeAlpha(double distance, double edge) {
  return static_cast<uint8_t>(std::nearbyint(std::clamp(edge - distance, 0.0, 1.0) * 255));
}

uint8_t CircleAlpha(int x, int y) { return EdgeAlpha(std::hypot(x - 31.5, y - 31.5), 31.75); }

uint8_t RoundRectAlpha(int x, int y) {
  const auto intoCorner = [](int i) { return std::max(kCorner - i, i - (kSide - kCorner - 1)); };
  const int dx = intoCorner(x);
  const int dy = intoCorner(y);
  return dx > 0 && dy > 0 ? EdgeAlpha(std::hypot(dx, dy), 16.75) : 255;
}

Bitmap WhiteShape(uint8_t (*alphaAt)(int, int)) {
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) bitmap.At(x, y) = {255, 255, 255, alphaAt(x, y)};
  }
  return bitmap;
}

}  // namespace

const Sprite& UiTextCompat::GetWhiteSprite() {
  static const Sprite sprite =
      Sprite::From(Bitmap(8, 8, {255, 255, 255, 255}), "white", Insets::All(2));
  return sprite;
}

const Sprite& UiTextCompat::GetCircleSprite() {
  static const Sprite sprite = Sprite::From(WhiteShape(CircleAlpha), "circle");
  return sprite;
}

const Sprite& UiTextCompat::GetRoundRectSprite() {
  static const Sprite sprite =
      Sprite::From(WhiteShape(RoundRectAlpha), "roundRect", Insets::All(kCorner));
  return sprite;
}

}  // namespace quorvel
