#include "hall/games/upload_base.h"

#include <optional>

#include "core/config/settings.h"
#include "core/net/net_mngr.h"
#include "core/shell/http/http_mngr.h"
#include "core/shell/static_data.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

constexpr std::string_view kUploadRoute = "/api/upload/image";
constexpr std::string_view kOldUploadScript = "/upload.php";

std::string WithoutEndSlashes(const std::string& url) {
  return url.substr(0, url.find_last_not_of('/') + 1);
}

std::string FileFolderOf(const std::string& url) {
  const std::string base = WithoutEndSlashes(url);
  return base.ends_with("/F") ? base : base + "/F";
}

std::optional<std::string> BaseOfUploadAddress(std::string_view address) {
  const std::string url = Split(Trim(address), '?').front();
  const std::string lower = ToLower(url);
  if (lower.ends_with(kUploadRoute)) {
    return FileFolderOf(url.substr(0, url.size() - kUploadRoute.size()));
  }
  if (lower.ends_with(kOldUploadScript)) {
    return WithoutEndSlashes(url.substr(0, url.size() - kOldUploadScript.size()));
  }
  const size_t slash = url.rfind('/');
  if (slash == std::string::npos || slash == 0) return std::nullopt;
  return url.substr(0, slash);
}

}  // namespace

std::string GetUploadFileBaseUrl() {
  if (!StaticData::FileBaseUrl().empty()) return WithoutEndSlashes(Trim(StaticData::FileBaseUrl()));
  if (const auto base = BaseOfUploadAddress(StaticData::imgUrl)) return *base;
  if (HttpMngr::mng && !HttpMngr::mng->url.empty()) return FileFolderOf(HttpMngr::mng->url);
  const std::string& address = Settings::Current().server.fallbackIp;
  if (NetMngr::G_NetMngr && (address == "127.0.0.1" || address == "localhost")) {
    return "http://" + address + ":8080/F";
  }
  return StaticData::SiteUrl() + "/F";
}

}  // namespace quorvel
