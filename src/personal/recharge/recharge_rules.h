#pragma once

#include <string>
#include <string_view>

#include "core/net/reply.h"

// The rules of a recharge that need no screen. An asset filter is "FIAT", "CRYPTO" or empty.
namespace quorvel {

// A flag that the server may write as true, 1, "1.0" or "true".
bool IsTruthy(const Reply& value);
// Anything but the two kinds gives the empty filter.
std::string NormalizeAssetKind(std::string_view kind);
bool MatchAssetFilter(const Reply& channel, std::string_view filter);
// Whether a manual channel is worded as a bank account, and not as a wallet.
bool IsFiatChannel(const Reply& channel, std::string_view filter);

// The row that stands for an online channel which the server has not set up.
Reply GatewayPlaceholder(std::string_view filter);
bool IsPayable(const Reply& gateway);
std::string GatewayTip(const Reply& gateway, std::string_view filter);

// The first number in the text, with or without thousands separators, held to the range of int.
int ParseDiamondCount(std::string_view text);

}  // namespace quorvel
