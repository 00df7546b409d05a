#pragma once

#include <string_view>

namespace quorvel {

// The one way to the system browser: only http and https links without control characters get
// there.
struct SafeOpenUrl {
  static bool IsHttpOrHttps(std::string_view url);
  // True when the trimmed link was handed over.
  static bool OpenHttpOrHttps(std::string_view url);
};

}  // namespace quorvel
