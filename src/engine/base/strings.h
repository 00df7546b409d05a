#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Lengths and cuts count UTF-16 units, as the server does.
namespace quorvel {

size_t TextLength(std::string_view text);
// The longest start of `text` that has at most `units` units and ends on a whole character.
std::string CutText(std::string_view text, size_t units);
// Bytes that are not UTF-8 read as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

bool IsWhiteSpace(char32_t codePoint);
// Removes white space, the ideographic space included, from both ends.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

// Only the ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Schemes and host names ignore case, so their checks must too.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);
// Whether the text begins with "http://" or "https://", in any case.
bool HasWebScheme(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> pieces);
std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view with);
// Keeps empty pieces, so the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace quorvel
