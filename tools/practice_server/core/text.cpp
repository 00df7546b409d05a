/*
 * Small text helpers for counting, trimming, splitting, parsing and formatting; they share no
 * state.
 */
#include "practice_server/core/text.h"

#include <array>
#include <charconv>
#include <ctime>
#include <random>

namespace practice {

size_t TextLength(std::string_view text) {
  size_t units = 0;
  for (const unsigned char byte : text) {
    // Continuation bytes are skipped, so characters count at their first byte: "é" gives 1, a
    // four-byte emoji gives 2.
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  if (text.empty()) return {};
  std::vector<std::string> pieces(1);
  // Empty pieces are kept: "a||b" gives three, and a trailing separator adds an empty last one.
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::optional<int64_t> ParseNumber(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits: "12a", " 12", "+12" and an overflowing value all
  // give nothing.
  if (error != std::errc() || stop != end) return {};
  return value;
}

std::string DateText(int64_t unixMs, const char* format) {
  const std::time_t seconds = unixMs / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 64> text{};
  // strftime returns 0 when the result does not fit in 64 bytes, which gives an empty text.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

std::string SecretText(size_t length) {
  // Drawn from the system and not from Random, whose seed would make the digits repeatable.
  std::random_device device;
  std::string text(length, '0');
  for (char& digit : text) digit = "0123456789abcdef"[device() % 16];
  return text;
}

}  // namespace practice
