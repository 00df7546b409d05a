#pragma once

namespace quorvel {

// Whether a line may end between two characters: after a space or a hyphen, and on either side of a
// Chinese character, but never before closing punctuation or after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

// Whether the script is written without spaces between words, as Chinese is.
bool IsWrittenWithoutSpaces(char32_t codePoint);

// Whether the second character only completes the first, as an accent or the parts of an emoji do.
bool BelongTogether(char32_t before, char32_t after);

}  // namespace quorvel
