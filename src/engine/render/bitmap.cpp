#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {
namespace {

// A weighted sum of pixels, its four channels side by side. Colours count by their alpha, so that
// clear pixels darken nothing.
using Blend = float __attribute__((vector_size(16)));

// Adds to each sum what its pixel of the row gives: each colour times the pixel's alpha and the
// weight, and the alpha times the weight. The first row taken starts the sums, as adding it to zero
// would.
#if defined(__SSE2__)
void AddRow(Blend* sums, const Pixel* source, int width, float weight, bool first) {
  const __m128i zero = _mm_setzero_si128();
  const __m128 weights = _mm_set1_ps(weight);
  const __m128 colours = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
  for (const Pixel* end = source + width; source != end; ++source, ++sums) {
    int32_t bits;
    std::memcpy(&bits, source, sizeof bits);
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), zero);
    const __m128 lanes = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
    const __m128 share = _mm_mul_ps(_mm_shuffle_ps(lanes, lanes, 0xFF), weights);
    const __m128 weighed =
        _mm_or_ps(_mm_and_ps(colours, _mm_mul_ps(lanes, share)), _mm_andnot_ps(colours, share));
    *sums = first ? Blend(weighed) : *sums + Blend(weighed);
  }
}
#else
void AddRow(Blend* sums, const Pixel* source, int width, float weight, bool first) {
  for (int x = 0; x < width; ++x) {
    const Pixel pixel = source[x];
    const float share = pixel.a * weight;
    const Blend weighed{pixel.r * share, pixel.g * share, pixel.b * share, share};
    sums[x] = first ? weighed : sums[x] + weighed;
  }
}
#endif

// Rounds half away from zero as std::lround does, which no value here needs below zero.
uint8_t Byte(float value) { return static_cast<uint8_t>(static_cast<long>(double{value} + 0.5)); }

Pixel Result(const Blend& blend) {
  if (blend[3] <= 0) return {};
  const float inverse = 1 / blend[3];
  return {Byte(blend[0] * inverse), Byte(blend[1] * inverse), Byte(blend[2] * inverse),
          Byte(blend[3])};
}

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

Bitmap Bitmap::ResizedRows(int width, int height, RowReader read, const void* rows, int newWidth,
                           int newHeight) {
  Bitmap result(newWidth, newHeight);
  if (width <= 0 || height <= 0 || result.IsEmpty()) return result;

  const auto columnTaps = TapsFor(width, newWidth);
  const auto rowTaps = TapsFor(height, newHeight);
  std::vector<Blend> row(width);
  for (int y = 0; y < newHeight; ++y) {
    if (rowTaps[y].empty()) std::ranges::fill(row, Blend{});
    bool first = true;
    for (const Tap tap : rowTaps[y]) {
      AddRow(row.data(), read(rows, tap.source), width, tap.weight, first);
      first = false;
    }
    Pixel* out = &result.At(0, y);
    for (int x = 0; x < newWidth; ++x) {
      Blend blend{};
      for (const Tap tap : columnTaps[x]) blend += row[tap.source] * tap.weight;
      out[x] = Result(blend);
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
