#pragma once

#include "engine/text/font.h"

namespace quorvel {

// How a character is drawn: with the main font, with another that has it, or as a box.
struct Letterform {
  Font* font = nullptr;  // lives for the whole run; none for a box and for what takes no room
  float advance = 0;     // in font sizes
};

// Fonts are opened when first needed. For the main thread only.
Letterform LetterformOf(char32_t codePoint, bool bold);

// Controls, joiners, variation selectors and the like, which take no room and show nothing.
bool IsInvisible(char32_t codePoint);

}  // namespace quorvel
