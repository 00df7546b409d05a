/*
 * Draws glyphs on demand and keeps them in texture pages, where glyphs of about one height share a
 * shelf. Find turns a request into a key, and if the key is new it renders the glyph, thickens it
 * for an outline and has Store copy it into the page being filled. StartPage may empty the whole
 * cache, so Find adds its entry only after Store has returned.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace quorvel {
namespace {

constexpr int kShelfStep = 8;
constexpr int kTallestGlyph = 512;
// Each glyph is drawn with one clear pixel around it, and filtering reaches for one more.
constexpr int kMargin = 2;
constexpr float kWidestOutline = 8;
constexpr Pixel kNoInk{255, 255, 255, 0};

// Sizes are told apart to a quarter of a pixel.
uint64_t Quarters(float pixels, float most) {
  return pixels > 0 ? static_cast<uint64_t>(std::lround(std::min(pixels, most) * 4)) : 0;
}

GlyphPicture MissingBox(float size) {
  const int line = std::max(static_cast<int>(size / 16), 1);
  Bitmap box(static_cast<int>(size * 0.6f), static_cast<int>(size * 0.76f), {255, 255, 255, 255});
  for (int y = line; y < box.height - line; ++y) {
    for (int x = line; x < box.width - line; ++x) box.At(x, y) = kNoInk;
  }
  // Read before the move below, which may leave the box without its height.
  const int top = box.height;
  return {std::move(box), static_cast<int>(size * 0.1f), top};
}

// Spreads the alpha of each pixel over a disc and keeps the greatest value, with a soft rim one
// pixel wide: for 1.5, an offset of 1 counts in full and one of 2 by half. A colored glyph gives
// an empty picture, which Store turns into a blank.
GlyphPicture Thickened(const GlyphPicture& glyph, float by) {
  if (glyph.isColored || glyph.bitmap.IsEmpty()) return {};
  const Bitmap& source = glyph.bitmap;
  const auto reach = static_cast<int>(std::ceil(by));
  Bitmap result(source.width + 2 * reach, source.height + 2 * reach, kNoInk);
  for (int down = 0; down <= 2 * reach; ++down) {
    for (int right = 0; right <= 2 * reach; ++right) {
      const double share = std::min(by + 1 - std::hypot(right - reach, down - reach), 1.0);
      for (int y = 0; share > 0 && y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
          uint8_t& alpha = result.At(x + right, y + down).a;
          alpha = std::max(alpha, static_cast<uint8_t>(source.At(x, y).a * share));
        }
      }
    }
  }
  return {std::move(result), glyph.left - reach, glyph.top + reach};
}

GlyphPicture Render(const GlyphAtlas::Request& request, float size) {
  Font* font = LetterformOf(request.codePoint, request.bold).font;
  if (!font) return MissingBox(size);
  if (request.phase == GlyphAtlas::kOnGrid) return font->Render(request.codePoint, size);
  return font->RenderShifted(request.codePoint, size, request.phase);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Request& request) {
  const uint64_t size = Quarters(request.size, kLargestSize);
  const uint64_t outline = Quarters(request.outline, kWidestOutline);
  // The fields must not overlap: 256 pixels make a size of 1024, which fits 16 bits, and 8 pixels
  // of outline make 32, which fits 8.
  const uint64_t key = uint64_t{request.codePoint} << 32 | size << 16 | outline << 8 |
                       static_cast<uint64_t>(request.phase) << 1 | uint64_t{request.bold};
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

  // Rendered at the rounded size, so that the result suits every request with this key.
  GlyphPicture picture = Render(request, size / 4.f);
  if (outline > 0) picture = Thickened(picture, outline / 4.f);
  Glyph glyph = Store(picture);
  return glyphs.emplace(key, std::move(glyph)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphPicture& picture) {
  const int width = picture.bitmap.width + 2 * kMargin;
  const int height = picture.bitmap.height + 2 * kMargin;
  if (picture.bitmap.IsEmpty() || width > kPageWidth || height > kTallestGlyph) return {};

  Shelf& shelf = ShelfFor(width, height);
  const int left = std::exchange(shelf.used, shelf.used + width);
  page->Paste(picture.bitmap, left + kMargin, shelf.top + kMargin);
  const auto point = [](int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
  };
  // A bitmap 10 wide gets a cell of 14 and a region of 12, as the outermost pixel on each side is
  // left out.
  const Rect cell{point(left, shelf.top), point(left + width, shelf.top + height)};
  return {page, cell.Grown(1 - kMargin), point(picture.left - 1, -picture.top - 1),
          picture.isColored};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  // Rounded up to a multiple of 8, so heights of 37 and 40 both go on a shelf of 40.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.used + width <= kPageWidth) return shelf;
  }
  const auto bottom = [this] { return shelves.back().top + shelves.back().height; };
  if (!page || bottom() + height > page->Size().height) StartPage(height);
  return shelves.emplace_back(Shelf{bottom(), height, 0});
}

void GlyphAtlas::StartPage(int shelfHeight) {
  int height = kPageHeight;
  while (height < Texture::kWhiteCorner + shelfHeight) height *= 2;
  // Clearing ends the life of the glyphs that Find returned. Twelve pages of 512 rows just reach
  // the limit, and the next one starts afresh.
  if (rows + height > kMostRows) {
    glyphs.clear();
    pageCount = 0;
    rows = 0;
  }
  ++pageCount;
  rows += height;
  page = Texture::MakeAtlas(kPageWidth, height);
  // The first shelf counts as full, so no glyph lands on the rows of the white corner.
  shelves = {{0, Texture::kWhiteCorner, kPageWidth}};
}

}  // namespace quorvel
