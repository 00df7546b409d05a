#include "engine/base/strings.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace quorvel {
namespace {

size_t Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

size_t TextLength(std::string_view text) {
  size_t length = 0;
  for (char32_t codePoint : ToCodePoints(text)) length += Units(codePoint);
  return length;
}

std::string CutText(std::string_view text, size_t units) {
  const std::u32string all = ToCodePoints(text);
  size_t count = 0;
  for (; count < all.size() && Units(all[count]) <= units; ++count) units -= Units(all[count]);
  return ToUtf8(std::u32string_view(all).substr(0, count));
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  for (auto at = text.begin(); at != text.end();) {
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(codePoints));
    if (invalid == text.end()) break;
    codePoints += U'\uFFFD';
    at = invalid + 1;
  }
  return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
  return text;
}

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string Trim(std::string_view text) {
  const std::u32string all = ToCodePoints(text);
  std::u32string_view rest = all;
  while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
  return ToUtf8(rest);
}

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(ToCodePoints(text), IsWhiteSpace);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && ToLower(text.substr(0, start.size())) == ToLower(start);
}

bool HasWebScheme(std::string_view text) {
  return StartsWithIgnoringCase(text, "http://") || StartsWithIgnoringCase(text, "https://");
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> pieces) {
  return std::ranges::any_of(pieces, [&](std::string_view piece) { return Contains(text, piece); });
}

std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view with) {
  std::string result;
  for (size_t at; !piece.empty() && (at = text.find(piece)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(with);
    text.remove_prefix(at + piece.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

}  // namespace quorvel
