#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// A weighted sum of pixels. Colours count by their alpha, so that clear pixels darken nothing.
struct Blend {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  void Add(Pixel pixel, float weight) {
    const float share = pixel.a * weight;
    r += pixel.r * share;
    g += pixel.g * share;
    b += pixel.b * share;
    a += share;
  }

  void Add(const Blend& other, float weight) {
    r += other.r * weight;
    g += other.g * weight;
    b += other.b * weight;
    a += other.a * weight;
  }

  Pixel Result() const {
    if (a <= 0) return {};
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(value)); };
    const float inverse = 1 / a;
    return {byte(r * inverse), byte(g * inverse), byte(b * inverse), byte(a)};
  }
};

struct Tap {
  int source;
  float weight;
};

// What each new pixel takes from the old ones along one axis: the area it covers, which is at
// least one old pixel wide, so that enlarging interpolates.
std::vector<std::vector<Tap>> TapsFor(int oldSize, int newSize) {
  const double step = static_cast<double>(oldSize) / newSize;
  const double reach = std::max(step, 1.0) / 2;
  std::vector<std::vector<Tap>> taps(newSize);
  for (int index = 0; index < newSize; ++index) {
    const double from = std::max((index + 0.5) * step - reach, 0.0);
    const double to = std::min<double>((index + 0.5) * step + reach, oldSize);
    for (int source = static_cast<int>(from); source < to; ++source) {
      const double covered = std::min<double>(source + 1, to) - std::max<double>(source, from);
      taps[index].push_back({source, static_cast<float>(covered / (to - from))});
    }
  }
  return taps;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) {
  if (width <= 0 || height <= 0) return;
  this->width = width;
  this->height = height;
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  if (IsEmpty()) return Bitmap(newWidth, newHeight);
  return ResizedRows(
      width, height, [this](int y) { return &At(0, y); }, newWidth, newHeight);
}

Bitmap Bitmap::ResizedRows(int width, int height, const std::function<const Pixel*(int)>& rowAt,
                           int newWidth, int newHeight) {
  Bitmap result(newWidth, newHeight);
  if (width <= 0 || height <= 0 || result.IsEmpty()) return result;

  const auto columns = TapsFor(width, newWidth);
  const auto rows = TapsFor(height, newHeight);
  std::vector<Blend> row;
  for (int y = 0; y < newHeight; ++y) {
    row.assign(width, {});
    for (const Tap tap : rows[y]) {
      const Pixel* source = rowAt(tap.source);
      for (int x = 0; x < width; ++x) row[x].Add(source[x], tap.weight);
    }
    for (int x = 0; x < newWidth; ++x) {
      Blend blend;
      for (const Tap tap : columns[x]) blend.Add(row[tap.source], tap.weight);
      result.At(x, y) = blend.Result();
    }
  }
  return result;
}

Bitmap Bitmap::Cropped(int x, int y, int newWidth, int newHeight) const {
  const auto held = [](int64_t value, int most) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, most));
  };
  const int left = held(x, width);
  const int top = held(y, height);
  Bitmap result(held(int64_t{x} + newWidth, width) - left,
                held(int64_t{y} + newHeight, height) - top);
  for (int row = 0; row < result.height; ++row) {
    std::copy_n(&At(left, top + row), result.width, &result.At(0, row));
  }
  return result;
}

}  // namespace quorvel
