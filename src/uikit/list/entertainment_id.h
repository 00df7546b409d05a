#pragma once

#include <string_view>

namespace quorvel {

// The rows of the three entertainment rooms have this id, followed by their index.
inline constexpr std::string_view kEntertainmentRoomId = "ENT";

bool IsEntertainmentEntryId(std::string_view id);
// -1 when the id has no index.
int ParseEntertainmentTableIndex(std::string_view id);

}  // namespace quorvel
