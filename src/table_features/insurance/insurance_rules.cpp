#include "table_features/insurance/insurance_rules.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace quorvel {

std::string OutsSelection(const std::vector<std::string>& overtakes,
                          const std::vector<std::string>& ties) {
  return Join(overtakes, "|") + (ties.empty() ? "" : "&" + Join(ties, "|"));
}

std::vector<std::string> SelectedCodes(std::string_view selection) {
  return SplitNonEmpty(ReplaceAll(selection, "&", "|"), '|');
}

std::string PayoutText(std::string_view premium, std::string_view odds) {
  const double product = ParseDouble(premium).value_or(0) * ParseDouble(odds).value_or(0);
  // Through its 15-digit text, which drops the binary error that makes 100 x 1.15 less than 115.
  return fmt::format("{:.0f}", std::floor(ParseDouble(NumberText(product)).value_or(0)));
}

std::vector<std::string> HandSlots(std::string_view hand) {
  const std::vector<std::string> codes = Split(hand, '|');
  if (codes.size() == 2) return {codes[0], "", codes[1], ""};
  return codes.size() == 4 ? codes : std::vector<std::string>();
}

}  // namespace quorvel
