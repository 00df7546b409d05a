#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The standard alphabet, padded, without line breaks.
std::string EncodeBase64(std::string_view bytes);
// White space is skipped; none for anything else that is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace quorvel
