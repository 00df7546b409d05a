/*
 * Runs HTTP exchanges on one thread over a libcurl multi handle. Start queues an exchange and
 * wakes the thread; Run makes a Transfer of it, drives all transfers together, and drops those
 * that are done or abandoned. Finish answers or fails the exchange, or sends the same easy handle
 * on to a redirect's address, which JudgeUrl checks like the first. Only the waiting list is
 * shared under the mutex; transfers stay on the thread.
 */
#include "core/shell/http/http_client.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <utility>

#include "core/shell/http/curl_library.h"
#include "core/shell/http/http_exchange.h"
#include "core/shell/http/url.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeout = 30s;
constexpr int kMostRedirects = 8;
// While transfers run, how often abandoned ones are looked for. Without any, the thread sleeps
// until an exchange starts or the client goes.
constexpr int kBusyWaitMilliseconds = 1000;
constexpr int kIdleWaitMilliseconds = 24 * 60 * 60 * 1000;

// One exchange inside libcurl. Redirects are followed here, where the policy can see them.
class Transfer {
 public:
  Transfer(CURLM* multi, std::shared_ptr<HttpExchange> started)
      : multi(multi), exchange(std::move(started)) {
    SetCommonOptions();
    if (exchange->request.postBody) SetPostOptions(exchange->request);
    Request(exchange->request.url);
  }
  // libcurl holds the address of `body`, so a transfer must stay where it was built. Run keeps
  // them in a std::list for that.
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the headers go last because the
    // handle refers to them.
    Curl().multi_remove_handle(multi, easy);
    Curl().easy_cleanup(easy);
    Curl().slist_free_all(headers);
  }

  bool Uses(CURL* handle) const { return handle == easy; }
  bool IsOver() const { return exchange->IsDone() || exchange->IsAbandoned(); }

  void Finish(CURLcode result) {
    // A handle must be out of the multi handle before Request can add it again for a redirect.
    Curl().multi_remove_handle(multi, easy);
    // Write errors come from Collect refusing a body that is too large, so the user gets the text
    // for that.
    if (result == CURLE_WRITE_ERROR) result = CURLE_FILESIZE_EXCEEDED;
    if (result != CURLE_OK) return exchange->Fail(Curl().easy_strerror(result));

    long status = 0;
    const char* location = nullptr;
    Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // libcurl is not told to follow redirects, so it reports here where it would have gone; null
    // means this is the final answer.
    Curl().easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return exchange->Answer(status, std::move(body));

    // The eighth redirect is still followed; the ninth fails the exchange.
    if (++redirects > kMostRedirects) {
      return exchange->Fail(Curl().easy_strerror(CURLE_TOO_MANY_REDIRECTS));
    }
    // 307 and 308 repeat the request with its method and body. Any other redirect goes on as a
    // GET, without the header that described the body.
    if (status != 307 && status != 308) {
      Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    }
    Request(location);
  }

 private:
  static size_t Collect(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
    if (body.size() + count > kLargestDownload) return 0;
    body.append(bytes, count);
    return count;
  }

  void SetCommonOptions() {
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup to end
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  }

  void SetPostOptions(const HttpRequest& request) {
    headers = Curl().slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // The size is given because a body may contain zero bytes. libcurl does not copy the body, so
    // it must live as long as the transfer, which the shared `exchange` ensures.
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.postBody->data());
  }

  void Request(std::string_view url) {
    const UrlVerdict verdict = JudgeUrl(url);
    if (verdict.refusal) return exchange->Fail(*verdict.refusal);

    // Redirects share one time limit: if the first answer took 12 s, the next request has 18 s
    // left.
    const long millisecondsLeft = (deadline - std::chrono::steady_clock::now()) / 1ms;
    // Drops what the redirect's own answer carried.
    body.clear();
    Curl().easy_setopt(easy, CURLOPT_URL, verdict.url.c_str());
    // At least 1, because libcurl takes 0 as no limit at all.
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(millisecondsLeft, 1L));
    // A proxy from the environment would carry plain http out of the private network.
    Curl().easy_setopt(easy, CURLOPT_PROXY, verdict.isLocal ? "" : nullptr);
    if (const CURLMcode error = Curl().multi_add_handle(multi, easy)) {
      exchange->Fail(Curl().multi_strerror(error));
    }
  }

  CURLM* const multi;
  const std::shared_ptr<HttpExchange> exchange;
  const std::chrono::steady_clock::time_point deadline =
      std::chrono::steady_clock::now() + kTimeout;
  CURL* const easy = Curl().easy_init();
  curl_slist* headers = nullptr;
  std::string body;
  int redirects = 0;
};

void FinishCompleted(CURLM* multi, std::list<Transfer>& transfers) {
  int count = 0;
  while (const CURLMsg* const message = Curl().multi_info_read(multi, &count)) {
    const auto transfer = std::ranges::find_if(
        transfers, [message](const Transfer& each) { return each.Uses(message->easy_handle); });
    // The result is passed by value, since `message` is no longer valid once Finish has removed
    // the handle.
    if (transfer != transfers.end()) transfer->Finish(message->data.result);
  }
}

}  // namespace

HttpClient::HttpClient()
    : multi(Curl().multi_init()), thread([this](std::stop_token stop) { Run(stop); }) {}

HttpClient::~HttpClient() {
  // The order matters: the wake-up ends a sleep that could last a day, and the join lets Run
  // destroy its transfers, which still use the multi handle, before that is freed.
  thread.request_stop();
  Curl().multi_wakeup(multi);
  thread.join();
  Curl().multi_cleanup(multi);
}

void HttpClient::Start(std::shared_ptr<HttpExchange> exchange) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(exchange));
  // A wake-up sent while the thread is not polling ends its next poll at once, so an exchange
  // queued just after TakeWaiting does not sit there.
  Curl().multi_wakeup(multi);
}

std::vector<std::shared_ptr<HttpExchange>> HttpClient::TakeWaiting() {
  const std::lock_guard lock(mutex);
  // Takes the whole list at once, so transfers are built without holding the mutex.
  return std::exchange(waiting, {});
}

void HttpClient::Run(std::stop_token stop) {
  std::list<Transfer> transfers;
  while (!stop.stop_requested()) {
    for (auto& exchange : TakeWaiting()) transfers.emplace_back(multi, std::move(exchange));
    int running = 0;
    Curl().multi_perform(multi, &running);
    FinishCompleted(multi, transfers);
    // Destroying an abandoned transfer also cancels it inside libcurl.
    transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    const int wait = transfers.empty() ? kIdleWaitMilliseconds : kBusyWaitMilliseconds;
    Curl().multi_poll(multi, nullptr, 0, wait, nullptr);
  }
}

}  // namespace quorvel
