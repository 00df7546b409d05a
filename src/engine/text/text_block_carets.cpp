/*
 * Translates between places in the text and points in the box, from the positions that the layout
 * left in lines and letters. Carets, clicks and selections all get their x from XOf, so they agree
 * on where a place is.
 */
#include <algorithm>

#include "engine/text/line_breaks.h"
#include "engine/text/text_block.h"

namespace quorvel {

// Measures from the letter before the place, since none need follow it. The clamp lets callers
// pass places outside the line.
float TextBlock::XOf(const Line& line, size_t place) const {
  place = std::clamp(place, line.first, line.end);
  if (place == line.first) return line.start.x;
  return line.start.x + letters[place - 1].x + letters[place - 1].advance;
}

Rect TextBlock::CaretAt(size_t place) const {
  if (lines.empty()) return {};
  // The last line that starts at or before the place; the first starts at 0, so there is one.
  const Line& line = *std::prev(std::ranges::upper_bound(lines, place, {}, &Line::first));
  const float x = XOf(line, place);
  return {{x, line.start.y - line.Height() / 2}, {x, line.start.y + line.Height() / 2}};
}

size_t TextBlock::PlaceNear(Vec2 point) const {
  if (lines.empty()) return 0;
  size_t index = 0;
  while (index + 1 < lines.size() && point.y < lines[index].start.y - lines[index].Height() / 2) {
    ++index;
  }
  const Line& line = lines[index];
  // The end of a wrapped line is the start of the next, and the caret would show there.
  const bool isWrapped = index + 1 < lines.size() && lines[index + 1].first == line.end;
  const size_t last = isWrapped ? line.end - 1 : line.end;
  // Passes each letter whose middle is left of the point: with letters 20 wide from x = 0, 31
  // gives place 2.
  size_t place = line.first;
  while (place < last && XOf(line, place) + letters[place].advance / 2 < point.x) ++place;
  while (place > line.first && place < line.end &&
         BelongTogether(letters[place - 1].codePoint, letters[place].codePoint)) {
    --place;
  }
  return place;
}

std::vector<Rect> TextBlock::RangeRects(size_t from, size_t to) const {
  std::vector<Rect> rects;
  for (const Line& line : lines) {
    if (std::max(from, line.first) >= std::min(to, line.end)) continue;
    rects.push_back({{XOf(line, from), line.start.y - line.Height() / 2},
                     {XOf(line, to), line.start.y + line.Height() / 2}});
  }
  return rects;
}

}  // namespace quorvel
