#include "support/fake_web.h"

#include <algorithm>

#include "core/shell/http/http_exchange.h"
#include "core/shell/http/net_fetch.h"
#include "engine/base/strings.h"

namespace quorvel {

FakeWeb::FakeWeb() {
  NetFetch::standIn = [this](std::shared_ptr<HttpExchange> exchange) {
    urls.push_back(exchange->request.url);
    unanswered.push_back(std::move(exchange));
  };
}

FakeWeb::~FakeWeb() { NetFetch::standIn = nullptr; }

void FakeWeb::Answer(std::string_view piece, std::string body, int status) {
  Take(piece)->Answer(status, std::move(body));
}

void FakeWeb::AnswerPicture(std::string_view piece, const Bitmap& picture) {
  Answer(piece, EncodePng(picture));
}

void FakeWeb::Fail(std::string_view piece, std::string reason) {
  Take(piece)->Fail(std::move(reason));
}

std::vector<std::string> FakeWeb::Waiting() const {
  std::vector<std::string> waiting;
  for (const auto& exchange : unanswered) {
    if (!exchange->IsAbandoned()) waiting.push_back(exchange->request.url);
  }
  return waiting;
}

std::shared_ptr<HttpExchange> FakeWeb::Take(std::string_view piece) {
  const auto found = std::ranges::find_if(
      unanswered, [piece](const auto& each) { return Contains(each->request.url, piece); });
  if (found == unanswered.end()) throw std::runtime_error("nobody asked for " + std::string(piece));
  const std::shared_ptr<HttpExchange> exchange = *found;
  unanswered.erase(found);
  return exchange;
}

}  // namespace quorvel
