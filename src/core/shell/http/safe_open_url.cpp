#include "core/shell/http/safe_open_url.h"

#include "engine/base/strings.h"
#include "engine/platform/platform.h"

namespace quorvel {

bool SafeOpenUrl::IsHttpOrHttps(std::string_view url) {
  const std::string link = ToLower(Trim(url));
  return !ContainsAny(link, {"\n", "\r"}) &&
         (link.starts_with("http://") || link.starts_with("https://"));
}

bool SafeOpenUrl::OpenHttpOrHttps(std::string_view url) {
  if (!IsHttpOrHttps(url)) return false;
  Platform::Browser().Open(Trim(url));
  return true;
}

}  // namespace quorvel
