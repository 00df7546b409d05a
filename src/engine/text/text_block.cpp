/*
 * Lays a text out as letters, and as lines that are index ranges into them. The constructor reads
 * the letters, breaks them into lines, stacks these downwards from y = 0, shrinks, cuts or drops
 * what does not fit, and last moves the lines into the box. A line whose letters or widths change
 * must be measured again, and changed heights or a changed set of lines need another Stack before
 * positions are used.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

namespace quorvel {
namespace {

// In font sizes. Chinese characters have their middle this far above the baseline.
constexpr float kLineHeight = 1.3f;
constexpr float kMiddle = 0.38f;

constexpr int kLargestSize = 1000;
constexpr float kMostShrink = 0.5f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was sized to its text must hold it in spite of rounding.
constexpr float kSlack = 0.05f;
constexpr char32_t kEllipsis = U'…';

bool IsPause(char32_t codePoint) {
  return std::u32string_view(U"，。；：！？、,;").find(codePoint) != std::u32string_view::npos;
}

float HeldSize(int size) { return static_cast<float>(std::clamp(size, 0, kLargestSize)); }

}  // namespace

float TextBlock::Line::Height() const { return size * kLineHeight; }

float TextBlock::Line::Baseline() const { return start.y - size * kMiddle; }

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box) : bold(style.bold) {
  const float width = box.x > 0 ? box.x + kSlack : kUnlimited;
  Read(text, style);
  BreakLines(style.wide == WideText::Wrap ? width : kUnlimited, HeldSize(style.size));
  size = Stack(style.lineSpacing);

  // A text 150 wide in a box of 100 shrinks to two thirds; one 300 wide stops at half and sticks
  // out.
  if (size.x > width && style.wide == WideText::Shrink)
    Scale(std::max(box.x / size.x, kMostShrink));
  if (size.x > width && style.wide == WideText::Ellipsis) {
    for (Line& line : lines) Ellipsize(line, width);
  }
  if (style.tall == TallText::Truncate) {
    // Truncate reads positions, which shrinking leaves out of date.
    Stack(style.lineSpacing);
    Truncate(box.y);
  }
  AlignIn(box, Stack(style.lineSpacing), style.align);
}

Vec2 TextBlock::Size() const { return size; }

Rect TextBlock::Bounds() const { return bounds; }

std::vector<std::string> TextBlock::Lines() const {
  std::vector<std::string> texts;
  for (const Line& line : lines) {
    std::u32string text;
    for (size_t at = line.first; at < line.end; ++at) text += letters[at].codePoint;
    texts.push_back(ToUtf8(text));
  }
  return texts;
}

void TextBlock::Read(std::string_view text, const TextStyle& style) {
  const auto add = [&](const MarkupRun& run) {
    const float runSize = HeldSize(run.size.value_or(style.size));
    for (const char32_t codePoint : ToCodePoints(run.text)) {
      const float advance = LetterformOf(codePoint, bold).advance * runSize;
      letters.push_back({codePoint, runSize, advance, 0, run.color});
    }
  };
  if (style.markup) {
    std::ranges::for_each(ParseMarkup(text), add);
  } else {
    add({text});
  }
}

// Each turn adds one line. A text that is empty or ends in a line feed still gets an empty last
// line, of size `emptySize`. A line that was not wrapped ends its paragraph, and only then can the
// last two lines be evened out.
void TextBlock::BreakLines(float width, float emptySize) {
  for (size_t first = 0;;) {
    Line& line = lines.emplace_back(Line{first, EndOfLine(first, width), emptySize});
    Measure(line);
    const bool isWrapped = line.end < letters.size() && letters[line.end].codePoint != '\n';
    if (!isWrapped) {
      KeepCompany();
      BreakAtPause(width);
    }
    if (line.end == letters.size()) return;
    // The spaces at which a line was wrapped hang outside it.
    for (size_t at = line.end; isWrapped && at > first && letters[at - 1].codePoint == ' '; --at) {
      line.width = letters[at - 1].x;
    }
    first = isWrapped ? line.end : line.end + 1;
  }
}

void TextBlock::KeepCompany() {
  if (lines.size() < 2) return;
  Line& last = lines.back();
  Line& above = lines[lines.size() - 2];
  // A line feed between the lines leaves a gap of one in the indexes, which tells two paragraphs
  // apart.
  if (above.end != last.first || last.end != last.first + 1) return;
  const auto canBreakAt = [this](size_t at) {
    return CanBreakBetween(letters[at - 1].codePoint, letters[at].codePoint) &&
           !BelongTogether(letters[at - 1].codePoint, letters[at].codePoint);
  };
  // The line above keeps two characters at least, so that the lone one does not just move up. A
  // pause in its second half makes the better place.
  size_t end = 0;
  for (size_t at = above.end - 1; at >= above.first + 2 && !end; --at) {
    if (canBreakAt(at)) end = at;
  }
  if (!end) return;
  // With letters 0 to 9 above, this tries cuts from the one just found down to 5; a pause at
  // letter 6 gives a cut at 7.
  for (size_t at = end; at >= above.first + 2 && at * 2 >= above.first + above.end; --at) {
    if (IsPause(letters[at - 1].codePoint) && canBreakAt(at)) {
      end = at;
      break;
    }
  }
  above.end = last.first = end;
  Measure(above);
  Measure(last);
}

void TextBlock::BreakAtPause(float width) {
  if (lines.size() < 2) return;
  Line& last = lines.back();
  Line& above = lines[lines.size() - 2];
  if (above.end != last.first || last.end == last.first) return;
  if (lines.size() > 2 && lines[lines.size() - 3].end == above.first) return;  // a third line
  const char32_t before = letters[above.end - 1].codePoint;
  if (IsPause(before) || !IsWrittenWithoutSpaces(before) ||
      !IsWrittenWithoutSpaces(letters[above.end].codePoint)) {
    return;
  }
  float rest = last.width;
  for (size_t at = above.end - 1;
       at > above.first && (at - above.first) * 2 >= above.end - above.first; --at) {
    rest += letters[at].advance;
    // Going further back only adds to the rest, so an earlier pause would not fit either.
    if (rest > width) return;
    if (!IsPause(letters[at - 1].codePoint) ||
        !CanBreakBetween(letters[at - 1].codePoint, letters[at].codePoint)) {
      continue;
    }
    above.end = last.first = at;
    Measure(above);
    Measure(last);
    return;
  }
}

// Returns the index after the line's last letter. Spaces may run past the width, and a word that
// is too long is cut between whole characters. The first character stays even if it is too wide,
// so a wrapped line has at least one letter and BreakLines always moves on.
size_t TextBlock::EndOfLine(size_t first, float width) const {
  size_t lastBreak = first;
  size_t lastWhole = first;  // for a word that is longer than the line
  float x = 0;
  for (size_t at = first; at < letters.size(); ++at) {
    const char32_t codePoint = letters[at].codePoint;
    if (codePoint == '\n') return at;
    if (width == kUnlimited) continue;
    if (at > first) {
      if (CanBreakBetween(letters[at - 1].codePoint, codePoint)) lastBreak = at;
      if (!BelongTogether(letters[at - 1].codePoint, codePoint)) lastWhole = at;
    }
    x += letters[at].advance;
    if (x <= width || codePoint == ' ') continue;
    if (lastBreak > first) return lastBreak;
    if (lastWhole > first) return lastWhole;
  }
  return letters.size();
}

void TextBlock::Measure(Line& line) {
  line.width = 0;
  // An empty line keeps the size it was given.
  if (line.first < line.end) line.size = 0;
  for (size_t at = line.first; at < line.end; ++at) {
    letters[at].x = line.width;
    line.width += letters[at].advance;
    line.size = std::max(line.size, letters[at].size);
  }
}

void TextBlock::Scale(float factor) {
  for (Letter& letter : letters) {
    letter.size *= factor;
    letter.advance *= factor;
  }
  for (Line& line : lines) {
    // Measure works this out anew except for empty lines, which would keep their old height.
    line.size *= factor;
    Measure(line);
  }
}

void TextBlock::Ellipsize(Line& line, float width) {
  if (line.width <= width) return;
  const float advance = LetterformOf(kEllipsis, bold).advance;
  // The ellipsis takes the place of the first letter that has to go.
  size_t cut = line.end - 1;
  // With letters and ellipsis 20 wide and a width of 100, a line of six is cut at index 4, where
  // 80 + 20 fits. The search stops at the first letter, so at least the ellipsis is shown.
  while (cut > line.first && (letters[cut].x + advance * letters[cut].size > width ||
                              BelongTogether(letters[cut - 1].codePoint, letters[cut].codePoint))) {
    --cut;
  }
  letters[cut].codePoint = kEllipsis;
  letters[cut].advance = advance * letters[cut].size;
  line.end = cut + 1;
  Measure(line);
}

// Hangs the lines below y = 0 and returns the room they take.
Vec2 TextBlock::Stack(float spacing) {
  Vec2 extent;
  float top = 0;
  for (Line& line : lines) {
    line.start = {0, -top - line.Height() / 2};
    extent = {std::max(extent.x, line.width), top + line.Height()};
    top += line.Height() * spacing;
  }
  return extent;
}

// Needs lines that are stacked from y = 0. At a spacing of 1, the letters of a second line of size
// 20 end at 39 + 10 = 49, so a box 49 high keeps it although both lines take 52.
void TextBlock::Truncate(float height) {
  // The blank under a line's letters may lie outside the box.
  while (lines.size() > 1 && -lines.back().start.y + lines.back().size / 2 > height + kSlack) {
    lines.pop_back();
  }
}

void TextBlock::AlignIn(Vec2 box, Vec2 extent, Align align) {
  // Relies on the order of Align, three to a row from the top left: Right is 5, so column 2 and
  // row 1, which puts it at 1 across and 0.5 up.
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  const Vec2 share{column / 2.f, 1 - row / 2.f};
  bounds.min = (box - extent) * share;
  bounds.max = bounds.min + extent;
  for (Line& line : lines)
    line.start = {(box.x - line.width) * share.x, bounds.max.y + line.start.y};
}

}  // namespace quorvel
