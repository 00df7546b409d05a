#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// gzip compression.
std::string pressBytesArray(std::string_view bytes);
// None for a corrupt or cut stream, and for one that holds more than `limit` bytes.
std::optional<std::string> depressBytesArray(std::string_view bytes, size_t limit);

}  // namespace quorvel
