#include "core/shell/http/safe_open_url.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/platform/platform.h"

namespace quorvel {

namespace {

// A browser or the program that starts one could read these as the end of the link or of a line;
// the bidirectional embeddings, overrides and isolates can make a link read as another.
bool IsControl(char32_t c) {
  return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool SafeOpenUrl::IsHttpOrHttps(std::string_view url) {
  const std::string link = Trim(url);
  return std::ranges::none_of(ToCodePoints(link), IsControl) && HasWebScheme(link);
}

bool SafeOpenUrl::OpenHttpOrHttps(std::string_view url) {
  if (!IsHttpOrHttps(url)) return false;
  Platform::Browser().Open(Trim(url));
  return true;
}

}  // namespace quorvel
