#include "uikit/list/entertainment_id.h"

#include "engine/base/numbers.h"

namespace quorvel {

bool IsEntertainmentEntryId(std::string_view id) { return id.starts_with(kEntertainmentRoomId); }

int ParseEntertainmentTableIndex(std::string_view id) {
  if (!IsEntertainmentEntryId(id)) return -1;
  return ParseInt(id.substr(kEntertainmentRoomId.size())).value_or(-1);
}

}  // namespace quorvel
