#include "core/shell/http/http_exchange.h"

#include <fmt/core.h>

#include "engine/render/window.h"

namespace quorvel {

void HttpExchange::Answer(long status, std::string bytes) {
  if (status >= 400) return Fail(fmt::format("HTTP {}", status));
  if (request.wantsPicture) {
    picture = DecodePicture(bytes);
    if (!picture || picture->IsEmpty()) return Fail("empty texture");
  } else {
    body = std::move(bytes);
  }
  done = true;
  Window::Wake();
}

void HttpExchange::Fail(std::string reason) {
  error = std::move(reason);
  done = true;
  Window::Wake();
}

}  // namespace quorvel
