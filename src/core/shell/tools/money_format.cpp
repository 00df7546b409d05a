/*
 * Builds the displayed amount from text alone: the figure is trimmed, loses a leading symbol and
 * gets a symbol or a code in front, but is never parsed as a number.
 */
#include "core/shell/tools/money_format.h"

#include "core/net/reply.h"
#include "core/shell/static_data.h"
#include "engine/base/strings.h"

namespace quorvel {

std::string MoneyFormat::Format(std::string_view amount, std::string_view currencyCode) {
  // " $12.50 " with "eur" becomes "12.50" and then "EUR 12.50"; a blank amount without a code
  // becomes "$0".
  std::string figure = StripSymbol(amount);
  if (figure.empty()) figure = "0";
  const std::string code = Normalize(currencyCode);
  return code.empty() || IsSettlementCode(code) ? SettlementSymbol + figure : code + " " + figure;
}

std::string MoneyFormat::StripSymbol(std::string_view amount) {
  const std::string text = Trim(amount);
  // substr(1) relies on the symbol being a single byte.
  return text.starts_with(SettlementSymbol) ? Trim(text.substr(1)) : text;
}

std::string MoneyFormat::Normalize(std::string_view currencyCode) {
  return ToUpper(Trim(currencyCode));
}

bool MoneyFormat::IsSettlementCode(std::string_view code) {
  const std::string normal = Normalize(code);
  return normal == SettlementCode || normal == "CNY" || normal == "RMB";
}

void MoneyFormat::RememberFromRow(const Reply& row) {
  // "currencyCode" counts only when "currency" is absent or empty.
  const std::string code = row.TextOr("currency");
  StaticData::RememberCurrency(code.empty() ? row.TextOr("currencyCode") : code);
}

}  // namespace quorvel
