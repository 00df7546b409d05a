#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace quorvel {

struct HttpRequest {
  std::string url;
  bool wantsPicture = false;
  std::optional<std::string> postBody;
  std::string contentType;
};

// One request and its answer, shared by the main thread and the thread that transfers it.
class HttpExchange {
 public:
  explicit HttpExchange(HttpRequest request) : request(std::move(request)) {}

  // Whoever transfers it calls one of these, once, and so wakes the main loop. A picture is decoded
  // on the calling thread.
  void Answer(long status, std::string bytes);
  void Fail(std::string reason);
  bool IsDone() const { return done; }

  // Nobody waits for the answer any more.
  void Abandon() { abandoned = true; }
  bool IsAbandoned() const { return abandoned; }

  const HttpRequest request;
  // To be read once it is done.
  std::string error;
  std::string body;
  std::optional<Bitmap> picture;

 private:
  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
};

}  // namespace quorvel
