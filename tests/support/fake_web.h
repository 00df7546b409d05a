#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace quorvel {

class HttpExchange;

// Stands in for the web: a download waits until the test answers it.
class FakeWeb {
 public:
  FakeWeb();
  ~FakeWeb();
  FakeWeb(const FakeWeb&) = delete;

  // These end the oldest unanswered request whose URL contains `piece`, and throw if there is none.
  // The client hears of it on its next frame.
  void Answer(std::string_view piece, std::string body, int status = 200);
  void AnswerPicture(std::string_view piece, const Bitmap& picture = {8, 8, {200, 80, 40, 255}});
  void Fail(std::string_view piece, std::string reason);

  // The URLs that the client still waits for, oldest first.
  std::vector<std::string> Waiting() const;

  // Every URL asked for so far.
  std::vector<std::string> urls;

 private:
  std::shared_ptr<HttpExchange> Take(std::string_view piece);

  std::vector<std::shared_ptr<HttpExchange>> unanswered;
};

}  // namespace quorvel
