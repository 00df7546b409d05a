#include "table/actions/raise_rules.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

constexpr size_t kMostDigits = 10;

}  // namespace

RaiseLimits ParseRaiseLimits(std::string_view text) {
  std::vector<std::string> parts = Split(text, '|');
  parts.resize(2);
  return {ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
}

RaisePreset WorkOutPreset(std::string_view code, int pot, RaiseLimits limits) {
  if (code == "最小加注") return {.amount = limits.least, .isMinimum = true};
  if (Contains(code, "All")) return {.amount = limits.most};

  const size_t sign = code.find_first_of("X/");
  const std::optional<float> factor = ParseFloat(code.substr(0, sign));
  if (sign == std::string_view::npos || !factor) return {.usable = false};
  const float product = *factor * static_cast<float>(pot);
  if (code[sign] == 'X') return {.amount = ToInt(product)};

  const float divisor = ParseFloat(code.substr(sign + 1)).value_or(0);
  if (divisor == 0) return {.usable = false};
  const int amount = ToInt(product / divisor);
  return {.amount = amount, .usable = amount >= limits.least};
}

// The digit takes the place of a lone "0".
Chips WithDigit(Chips typed, int digit) {
  if (typed != 0 && ChipsText(typed).size() >= kMostDigits) return typed;
  return typed < 0 ? typed * 10 - digit : typed * 10 + digit;
}

Chips WithoutLastDigit(Chips typed) { return typed / 10; }

}  // namespace quorvel
