#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Trimmed, and without one leading title such as "Telegram:".
std::string NormalizeContactValue(std::string_view value);

// The messenger link for a user name, number or address on the channel "telegram", "line",
// "whatsapp" or "channel". Empty when the value gives none.
std::string BuildContactUrl(std::string_view channel, std::string_view value);

}  // namespace quorvel
