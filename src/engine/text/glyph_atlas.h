#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/font.h"

namespace quorvel {

class Texture;

// The glyphs drawn so far, packed into a few textures. When those are full it starts afresh; a
// draw list keeps the old ones alive for as long as it needs them.
class GlyphAtlas {
 public:
  // Larger text is drawn by enlarging glyphs of this size.
  static constexpr float kLargestSize = 256;
  // A screen's glyphs mostly fill a few rows, so a page is low unless a glyph needs it taller. The
  // pages together hold no more than so many rows of pixels.
  static constexpr int kPageWidth = 1024;
  static constexpr int kPageHeight = 512;
  static constexpr int kMostRows = 6 * 1024;
  static constexpr size_t kMostPages = kMostRows / kPageHeight;

  struct Request {
    char32_t codePoint = 0;
    bool bold = false;
    float size = 0;     // in pixels, like the outline
    float outline = 0;  // how much thicker than the letter on every side
    int phase = kOnGrid;
  };
  // The phase of a glyph that is only ever drawn at whole pixels.
  static constexpr int kOnGrid = Font::kPhases;

  struct Glyph {
    std::shared_ptr<Texture> page;  // none for a blank
    Rect region;
    Vec2 offset;  // from the pen to the top left corner of the region, with y down
    bool isColored = false;
  };

  static GlyphAtlas& Shared();

  // The result holds until the next call.
  const Glyph& Find(const Request& request);
  size_t PageCount() const { return pageCount; }

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Glyph Store(const GlyphPicture& picture);
  Shelf& ShelfFor(int width, int height);
  void StartPage(int height);

  std::unordered_map<uint64_t, Glyph> glyphs;
  std::shared_ptr<Texture> page;
  std::vector<Shelf> shelves;
  size_t pageCount = 0;
  int rows = 0;  // of all pages since it last started afresh
};

}  // namespace quorvel
