#include "core/shell/http/url.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <memory>

#include "core/shell/http/curl_library.h"
#include "engine/base/shared_library.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(CurlLibrary::url_cleanup)>;

std::string PieceOf(const ParsedUrl& url, CURLUPart piece) {
  char* text = nullptr;
  if (Curl().url_get(url.get(), piece, &text, 0) != CURLUE_OK) return "";
  const std::unique_ptr<char, decltype(CurlLibrary::free)> owned(text, Curl().free);
  return text;
}

// Only a whole address literal counts: "10.0.evil.example" is somebody's host name.
bool IsLoopbackOrPrivate(const std::string& host) {
  if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") return true;
  uint8_t bytes[4];
  if (inet_pton(AF_INET, host.c_str(), bytes) != 1) return false;
  return bytes[0] == 10 || (bytes[0] == 172 && bytes[1] >= 16 && bytes[1] <= 31) ||
         (bytes[0] == 192 && bytes[1] == 168);
}

std::string EscapeBytes(std::string_view text, std::string_view alsoEscaped) {
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<uint8_t>(letter);
    if (byte <= ' ' || byte > '~' || alsoEscaped.find(letter) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  return EscapeBytes(text, R"(@&;:<>=?"'/\!#%+$,{}|^[]`)");
}

UrlVerdict JudgeUrl(std::string_view url) {
  if (url.empty()) return {"empty url"};
  // Every fetch is judged first, so without libcurl each one fails here with the loader's reason.
  const CurlLibrary* curl = nullptr;
  try {
    curl = &Curl();
  } catch (const MissingLibrary& missing) {
    return {missing.what()};
  }
  // Servers name pictures with blanks and Chinese letters, which a request line cannot hold.
  const std::string plain = EscapeBytes(Trim(url), "");
  const ParsedUrl parsed(curl->url(), curl->url_cleanup);
  if (curl->url_set(parsed.get(), CURLUPART_URL, plain.c_str(), CURLU_NON_SUPPORT_SCHEME)) {
    return {"bad url"};
  }

  const std::string scheme = ToLower(PieceOf(parsed, CURLUPART_SCHEME));
  const bool isLocal = IsLoopbackOrPrivate(ToLower(PieceOf(parsed, CURLUPART_HOST)));
  if (scheme == "file") return {"file url not allowed"};
  if (scheme != "http" && scheme != "https") return {"scheme not allowed"};
  if (scheme == "http" && !isLocal) return {"http only for LOCAL_DEV / LAN"};
  return {std::nullopt, PieceOf(parsed, CURLUPART_URL), isLocal};
}

}  // namespace quorvel
