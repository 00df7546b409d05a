#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/reply.h"

namespace quorvel {

// Exactly `count` codes of a list joined with "|"; a missing one is the hidden card.
std::vector<std::string> CardCodes(std::string_view joined, size_t count);

// The action's word and its amount. Empty for an action without a type, none for an unknown type.
std::optional<std::string> ActionText(const Reply& action);

}  // namespace quorvel
