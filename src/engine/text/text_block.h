#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quorvel {

class Painter;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What a line does when it is wider than its box.
enum class WideText {
  Wrap,
  Overflow,
  Ellipsis,  // ends in "…"
  Shrink,    // the whole text gets smaller until it fits, down to half its size
};

// What lines do that lie below their box. The first line is always shown.
enum class TallText { Overflow, Truncate };

struct TextStyle {
  int size = 28;
  bool bold = false;
  bool markup = false;  // reads <color=#RRGGBB[AA]>, <color=red> and <size=N>
  Align align = Align::Center;
  WideText wide = WideText::Overflow;
  TallText tall = TallText::Overflow;
  float lineSpacing = 1;  // a factor on the line height of 1.3 font sizes

  bool operator==(const TextStyle&) const = default;
};

struct TextOutline {
  Color color = kBlack;
  float width = 1;

  bool operator==(const TextOutline&) const = default;
};

// A text broken into lines and placed in a box. The layout is in canvas units and does not depend
// on the window's size.
class TextBlock {
 public:
  TextBlock() = default;
  // A box without width does not limit the lines.
  TextBlock(std::string_view text, const TextStyle& style, Vec2 box);

  // The size of the lines themselves, before any were shrunk, cut or truncated.
  Vec2 Size() const;
  // Where the lines lie, from the bottom left corner of the box.
  Rect Bounds() const;
  // `corner` is the bottom left corner of the box.
  void Draw(Painter& painter, Vec2 corner, Color color,
            const std::optional<TextOutline>& outline = {}) const;

  // What each line shows, from the top.
  std::vector<std::string> Lines() const;

  // Places between characters count the code points shown before them. Like Bounds, these measure
  // from the bottom left corner of the box. A caret has no width and the height of its line.
  Rect CaretAt(size_t place) const;
  size_t PlaceNear(Vec2 point) const;
  // One rectangle for each line that the range touches.
  std::vector<Rect> RangeRects(size_t from, size_t to) const;

 private:
  struct Letter {
    char32_t codePoint = 0;
    float size = 0;
    float advance = 0;
    float x = 0;  // from the start of its line
    std::optional<Color> color;
  };

  struct Line {
    size_t first = 0;
    size_t end = 0;  // before the line feed, if one ends it
    float size = 0;  // of its largest letter
    float width = 0;
    Vec2 start;  // its left end, halfway up

    float Height() const;
    float Baseline() const;
  };

  void Read(std::string_view text, const TextStyle& style);
  void BreakLines(float width, float emptySize);
  // A wrapped paragraph does not end in one lone character: the line above hands it another.
  void KeepCompany();
  // A Chinese paragraph of two lines that were cut inside a phrase is cut after a pause in the
  // first line's second half instead, when the rest then fits on the second line.
  void BreakAtPause(float width);
  size_t EndOfLine(size_t first, float width) const;
  void Measure(Line& line);
  void Scale(float factor);
  void Ellipsize(Line& line, float width);
  Vec2 Stack(float spacing);
  void Truncate(float height);
  void AlignIn(Vec2 box, Vec2 extent, Align align);
  float XOf(const Line& line, size_t place) const;
  void DrawLine(Painter& painter, const Line& line, Vec2 corner, Color color, float outline) const;

  std::vector<Letter> letters;
  std::vector<Line> lines;
  Vec2 size;
  Rect bounds;
  bool bold = false;
};

// Makes a text show as it stands inside markup; for whatever a player wrote.
std::string EscapeMarkup(std::string_view text);
// The characters that a text with markup shows.
std::string StripMarkup(std::string_view text);

}  // namespace quorvel
