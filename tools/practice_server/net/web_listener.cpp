#include "practice_server/net/web_listener.h"

// Debian builds the library with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "practice_server/core/web.h"

namespace practice {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// How long a connection may leave the listener waiting for its next bytes, or for room to write.
constexpr time_t kPatienceSeconds = 2;

struct Job {
  WebRequest request;
  std::promise<WebResponse> response;
};

WebResponse Unavailable() { return {.status = 503}; }

// Each connection on a thread of its own, so that a client that sends slowly holds up only
// itself. Past the cap, new connections wait in the listener's backlog.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  static constexpr int kMostAtOnce = 256;

  void enqueue(std::function<void()> serve) override {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return running < kMostAtOnce; });
    ++running;
    std::thread([this, serve = std::move(serve)] {
      serve();
      const std::lock_guard lock(mutex);
      --running;
      changed.notify_all();
    }).detach();
  }

  void shutdown() override {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return running == 0; });
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
};

}  // namespace

struct WebListener::State {
  WebResponse Await(WebRequest request) {
    std::unique_lock lock(mutex);
    if (isClosing) return Unavailable();
    auto response = jobs.emplace_back(Job{std::move(request)}).response.get_future();
    lock.unlock();
    return response.get();
  }

  std::vector<Job> TakeJobs(bool closing) {
    const std::lock_guard lock(mutex);
    isClosing = closing;
    return std::exchange(jobs, {});
  }

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::vector<Job> jobs;
  bool isClosing = false;
  std::jthread thread;
};

WebListener::WebListener(int port) : state(std::make_unique<State>()) {
  httplib::Server& server = state->server;
  // The library's default would let two servers share one port.
  int listening = -1;
  server.set_socket_options([&listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  // An idle connection would hold up the exit, and a silent one its thread.
  server.set_keep_alive_max_count(1);
  server.set_keep_alive_timeout(1);
  server.set_read_timeout(kPatienceSeconds);
  server.set_write_timeout(kPatienceSeconds);
  server.new_task_queue = [] { return new ConnectionThreads; };
  server.set_payload_max_length(1 << 20);

  const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
    const WebResponse response = state->Await({in.path, {in.params.begin(), in.params.end()}});
    out.status = response.status;
    out.set_content(response.body, response.contentType);
  };
  server.Get(".*", handler).Post(".*", handler);

  state->port = port == 0 ? server.bind_to_any_port(kLoopback) : port;
  if (port == 0 ? state->port < 0 : !server.bind_to_port(kLoopback, port)) {
    throw std::runtime_error(fmt::format("cannot listen on web port {}: it is taken", port));
  }
  // The library's backlog of five makes the sixth of a burst of connections wait a second.
  listen(listening, SOMAXCONN);
  state->thread = std::jthread([&server] { server.listen_after_bind(); });
  // Until then a request to stop would be lost.
  while (!server.is_running()) std::this_thread::yield();
}

WebListener::~WebListener() {
  for (Job& job : state->TakeJobs(true)) job.response.set_value(Unavailable());
  state->server.stop();
}

int WebListener::Port() const { return state->port; }

void WebListener::Poll(const Web& web) {
  for (Job& job : state->TakeJobs(false)) job.response.set_value(web.Serve(job.request));
}

}  // namespace practice
