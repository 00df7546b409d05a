#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {

class HttpExchange;

inline constexpr size_t kLargestDownload = 16 << 20;

// Transfers any number of exchanges side by side on one thread of its own, holding every redirect
// to the URL policy. Destroying it drops them all without waiting on the network.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  void Start(std::shared_ptr<HttpExchange> exchange);

 private:
  void Run(std::stop_token stop);
  std::vector<std::shared_ptr<HttpExchange>> TakeWaiting();

  void* multi;  // libcurl's CURLM
  std::mutex mutex;
  std::vector<std::shared_ptr<HttpExchange>> waiting;
  std::jthread thread;
};

}  // namespace quorvel
