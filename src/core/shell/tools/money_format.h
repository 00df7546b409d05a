#pragma once

#include <string>
#include <string_view>

namespace quorvel {

class Reply;

// The amounts of the shop and the payments. The server's figure is never reformatted.
struct MoneyFormat {
  static constexpr const char* SettlementCode = "USD";
  static constexpr const char* SettlementSymbol = "$";

  // "$12.50" in a settlement currency or without a code, otherwise "EUR 12.50".
  static std::string Format(std::string_view amount,
                            std::string_view currencyCode = SettlementCode);
  static std::string StripSymbol(std::string_view amount);
  static std::string Normalize(std::string_view currencyCode);
  static bool IsSettlementCode(std::string_view code);
  // Hands the row's "currency" or "currencyCode" to StaticData.
  static void RememberFromRow(const Reply& row);
};

}  // namespace quorvel
