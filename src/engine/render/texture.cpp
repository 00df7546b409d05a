#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>

#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace quorvel {
namespace {

std::atomic<uint64_t> lastId;

// Filtering mixes in the colour of clear pixels, which is mostly black. Giving them the colour of
// their most solid neighbour keeps edges from darkening.
void BleedIntoClearPixels(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* above = &bitmap.At(0, std::max(y - 1, 0));
    const Pixel* below = &bitmap.At(0, std::min(y + 1, bitmap.height - 1));
    Pixel* row = &bitmap.At(0, y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x].a != 0) continue;
      Pixel best = row[x];
      for (int near = std::max(x - 1, 0); near <= std::min(x + 1, bitmap.width - 1); ++near) {
        if (above[near].a > best.a) best = above[near];
        if (row[near].a > best.a) best = row[near];
        if (below[near].a > best.a) best = below[near];
      }
      row[x] = {best.r, best.g, best.b, 0};
    }
  }
}

}  // namespace

Texture::Texture(Bitmap bitmap, std::string name)
    : id(++lastId),
      size{bitmap.width, bitmap.height},
      bitmap(std::move(bitmap)),
      name(std::move(name)) {}

Texture::Texture(std::filesystem::path file, PictureSize size, std::string name)
    : id(++lastId), size(size), file(std::move(file)), name(std::move(name)) {}

const Bitmap& Texture::Pixels() const {
  if (bitmap.IsEmpty()) bitmap = Decode();
  return bitmap;
}

void Texture::DecodeAhead() {
  static std::weak_ptr<const Texture> latest;
  if (file.empty() || !bitmap.IsEmpty() || decoding.valid()) return;
  if (const auto untaken = latest.lock()) untaken->decoding = {};
  latest = weak_from_this();
  decoding = std::async(std::launch::async,
                        [file = file] { return DecodePicture(ReadFile(file).value_or("")); });
}

Bitmap Texture::Decode() const {
  std::optional<Bitmap> decoded =
      decoding.valid() ? decoding.get() : DecodePicture(ReadFile(file).value_or(""));
  if (decoded) return std::move(*decoded);
  LogOnce("图片已损坏: " + name);
  return Bitmap(size.width, size.height);
}

std::shared_ptr<Texture> Texture::MakeAtlas(int side) {
  auto atlas = std::make_shared<Texture>(Bitmap(side, side, {255, 255, 255, 0}), "atlas");
  atlas->isAtlas = true;
  atlas->Paste(Bitmap(kWhiteCorner, kWhiteCorner, {255, 255, 255, 255}), 0, 0);
  return atlas;
}

Bitmap Texture::Level(int level) const {
  Bitmap result = bitmap.IsEmpty() ? Decode() : bitmap;
  if (level > 0)
    result = result.Resized(std::max(size.width >> level, 1), std::max(size.height >> level, 1));
  BleedIntoClearPixels(result);
  return result;
}

int Texture::LevelFor(float shrink) const {
  // Linear filtering starts to skip pixels at two to one.
  constexpr float kMostShrink = 1.9f;
  int level = 0;
  for (int side = std::max(size.width, size.height); shrink > kMostShrink && side > 1; side /= 2) {
    shrink /= 2;
    ++level;
  }
  return level;
}

void Texture::Paste(const Bitmap& piece, int x, int y) {
  for (int row = 0; row < piece.height; ++row) {
    std::copy_n(&piece.At(0, row), piece.width, &bitmap.At(x, y + row));
  }
  pastes.push_back({y, y + piece.height});
}

Texture::Rows Texture::ChangedSince(size_t revision) const {
  Rows changed{bitmap.height, 0};
  for (size_t index = revision; index < pastes.size(); ++index) {
    changed = {std::min(changed.from, pastes[index].from), std::max(changed.to, pastes[index].to)};
  }
  return changed;
}

}  // namespace quorvel
