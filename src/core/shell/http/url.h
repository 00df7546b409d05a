#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The text as it may stand inside a URL: UTF-8 bytes as "%e7", a space as "%20".
std::string EscapeUrl(std::string_view text);

// What the URL policy says: https to any host, plain http only to this device or a private network.
struct UrlVerdict {
  std::optional<std::string> refusal;  // the reason; none when the URL may be fetched
  std::string url;                     // as the HTTP client reads it; request this one
  bool isLocal = false;
};

UrlVerdict JudgeUrl(std::string_view url);

}  // namespace quorvel
