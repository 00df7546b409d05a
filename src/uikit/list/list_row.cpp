#include "uikit/list/list_row.h"

namespace quorvel {

const std::string& ListRow::Text(std::string_view key) const {
  static const std::string kNone;
  const auto found = values.find(key);
  return found == values.end() ? kNone : found->second;
}

}  // namespace quorvel
