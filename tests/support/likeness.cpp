#include "support/likeness.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace quorvel {
namespace {

constexpr int kLevels = 24;
constexpr int kSquare = 16;

using Channels = std::array<uint8_t, 3>;

// Each channel's least and most over a pixel and its eight neighbours.
struct Neighbourhood {
  std::vector<Channels> least;
  std::vector<Channels> most;
};

Neighbourhood Around(const Bitmap& bitmap) {
  const auto at = [&](int x, int y) {
    const Pixel& pixel =
        bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
    return Channels{pixel.r, pixel.g, pixel.b};
  };
  Neighbourhood around{std::vector<Channels>(bitmap.pixels.size()),
                       std::vector<Channels>(bitmap.pixels.size())};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Channels least{255, 255, 255};
      Channels most{0, 0, 0};
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const Channels near = at(x + dx, y + dy);
          for (size_t channel = 0; channel < near.size(); ++channel) {
            least[channel] = std::min(least[channel], near[channel]);
            most[channel] = std::max(most[channel], near[channel]);
          }
        }
      }
      const auto index =
          static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x);
      around.least[index] = least;
      around.most[index] = most;
    }
  }
  return around;
}

// Counts the pixels of `one` that fall outside the range around them in the other drawing.
void CountMismatches(const Bitmap& one, const Neighbourhood& other, std::vector<int>& squares,
                     int64_t& mismatched) {
  const int across = (one.width + kSquare - 1) / kSquare;
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      const auto index =
          static_cast<size_t>(y) * static_cast<size_t>(one.width) + static_cast<size_t>(x);
      const Pixel& pixel = one.pixels[index];
      const Channels value{pixel.r, pixel.g, pixel.b};
      bool isOutside = false;
      for (size_t channel = 0; channel < value.size(); ++channel) {
        isOutside = isOutside || value[channel] + kLevels < other.least[index][channel] ||
                    value[channel] > other.most[index][channel] + kLevels;
      }
      if (!isOutside) continue;
      ++mismatched;
      ++squares[static_cast<size_t>(y / kSquare * across + x / kSquare)];
    }
  }
}

}  // namespace

bool Likeness::IsClose() const {
  return matched > 0 && mismatched * 100 <= matched && worstSquare * 4 <= 2 * kSquare * kSquare;
}

std::string Likeness::Describe() const {
  return fmt::format("{} of {} pixels matched both ways differ, {} in the square at ({}, {})",
                     mismatched, matched, worstSquare, squareX, squareY);
}

Likeness Compare(const Bitmap& one, const Bitmap& other) {
  Likeness likeness;
  if (one.width != other.width || one.height != other.height || one.IsEmpty()) return likeness;
  likeness.matched = 2 * static_cast<int64_t>(one.pixels.size());
  const int across = (one.width + kSquare - 1) / kSquare;
  std::vector<int> squares(static_cast<size_t>(across * ((one.height + kSquare - 1) / kSquare)));
  CountMismatches(one, Around(other), squares, likeness.mismatched);
  CountMismatches(other, Around(one), squares, likeness.mismatched);
  const auto worst = std::ranges::max_element(squares);
  const auto square = static_cast<int>(worst - squares.begin());
  likeness.worstSquare = *worst;
  likeness.squareX = square % across * kSquare;
  likeness.squareY = square / across * kSquare;
  return likeness;
}

}  // namespace quorvel
