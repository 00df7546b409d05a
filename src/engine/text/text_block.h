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
  bool markup = false;  // reads <color=#RRGGBB[AA]> and <size=N>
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
  TextBlock(std::string_view text, const TextStyle& style, Vec2 box);

  // The size of the lines themselves, before any were truncated.
  Vec2 Size() const;
  // Where the lines lie, from the bottom left corner of the box.
  Rect Bounds() const;
  // `corner` is the bottom left corner of the box.
  void Draw(Painter& painter, Vec2 corner, Color color,
            const std::optional<TextOutline>& outline = {}) const;
};

// Makes a text show as it stands inside markup; for whatever a player wrote.
std::string EscapeMarkup(std::string_view text);
// The characters that a text with markup shows.
std::string StripMarkup(std::string_view text);

}  // namespace quorvel
