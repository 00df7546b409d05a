#include "table/model/chips.h"

#include "engine/base/numbers.h"

namespace quorvel {

Chips ChipsIn(const Reply& reply, std::string_view key) {
  return ParseInt64(reply.Text(key)).value_or(0);
}

Chips ChipsIn(const Reply& value) { return ParseInt64(value.Text()).value_or(0); }

}  // namespace quorvel
