#include "engine/text/line_breaks.h"

#include <string_view>

namespace quorvel {
namespace {

constexpr std::u32string_view kClosing =
    U",.!?:;)]}%，。、！？：；）］｝》〉」』】〕〗”’…—～·％℃．";
constexpr std::u32string_view kOpening = U"([{$（［｛《〈「『【〔〖“‘￥¥";
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsAmong(std::u32string_view set, char32_t codePoint) {
  return set.find(codePoint) != set.npos;
}

}  // namespace

// From the CJK radicals on, scripts and emoji are written without spaces.
bool IsWrittenWithoutSpaces(char32_t codePoint) {
  return codePoint >= 0x2E80 || (codePoint >= 0x2600 && codePoint <= 0x27BF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || BelongTogether(before, after)) return false;
  if (IsAmong(kClosing, after) || IsAmong(kOpening, before)) return false;
  if (before == ' ' || before == '\t' || before == kZeroWidthSpace) return true;
  // Before a digit a hyphen is a minus sign or part of a date.
  if (before == '-' && (after < '0' || after > '9')) return true;
  return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

bool BelongTogether(char32_t before, char32_t after) {
  if (before == '\n' || after == '\n') return false;
  const auto within = [after](char32_t first, char32_t last) {
    return after >= first && after <= last;
  };
  return before == kJoiner || after == kJoiner || within(0x300, 0x36F) || within(0x20D0, 0x20FF) ||
         within(0xFE00, 0xFE0F) || within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE01EF);
}

}  // namespace quorvel
