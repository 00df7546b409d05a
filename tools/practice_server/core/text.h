#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// In UTF-16 units, as the client counts.
size_t TextLength(std::string_view text);
std::string Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != text.npos;
}
// The empty text gives no pieces.
std::vector<std::string> Split(std::string_view text, char separator = '|');
std::string Join(const std::vector<std::string>& pieces, std::string_view separator = "|");
std::optional<int64_t> ParseNumber(std::string_view text);
// "1" or "0".
inline std::string Flag(bool on) { return on ? "1" : "0"; }
// Local time, in a format of strftime.
std::string DateText(int64_t unixMs, const char* format = "%Y-%m-%d %H:%M:%S");
inline std::string ShortDateText(int64_t unixMs) { return DateText(unixMs, "%m-%d %H:%M"); }
// Hexadecimal digits that cannot be guessed from the seed.
std::string SecretText(size_t length);

}  // namespace practice
