#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/net/reply.h"

namespace quorvel {

// A count of chips: a stack, a bet, a pot or an amount to raise by. The table keeps every such
// count as a number, read once from the server and written out once for each label and request.
using Chips = int64_t;

// The count under `key`, which must be there (as Reply::Text requires); one that is no whole
// number counts as 0.
Chips ChipsIn(const Reply& reply, std::string_view key);
// The same for a value of its own, such as an item of a list.
Chips ChipsIn(const Reply& value);

inline std::string ChipsText(Chips chips) { return std::to_string(chips); }

}  // namespace quorvel
