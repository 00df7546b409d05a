#include "practice_server/net/web_listener.h"

// Debian builds the library with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "practice_server/core/web.h"

namespace practice {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kLoopback[] = "127.0.0.1";
// A connection is closed when it has been silent this long, or has lasted the whole deadline.
constexpr milliseconds kPatience{1'000};
constexpr milliseconds kDeadline{10'000};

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

// A connection's socket, which gives up waiting at its deadline.
class DeadlineStream final : public httplib::Stream {
 public:
  explicit DeadlineStream(int socket) : fd(socket) {}

  bool is_readable() const override { return Wait(POLLIN); }
  bool is_writable() const override { return Wait(POLLOUT); }
  ssize_t read(char* bytes, size_t size) override {
    return Wait(POLLIN) ? recv(fd, bytes, size, 0) : -1;
  }
  ssize_t write(const char* bytes, size_t size) override {
    return Wait(POLLOUT) ? send(fd, bytes, size, MSG_NOSIGNAL) : -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(getsockname, ip, port);
  }
  int socket() const override { return fd; }

 private:
  bool Wait(short events) const {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    pollfd one{.fd = fd, .events = events};
    return left.count() > 0 &&
           ::poll(&one, 1, static_cast<int>(std::min(left, kPatience).count())) > 0;
  }

  template <typename Ask>
  void Address(Ask ask, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (ask(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
      return;
    }
    ip = text.data();
    port = ntohs(address.sin_port);
  }

  const int fd;
  const Clock::time_point deadline = Clock::now() + kDeadline;
};

// Serves one request on each connection, within the connection's deadline.
class DeadlineServer final : public httplib::Server {
 private:
  bool process_and_close_socket(int socket) override {
    DeadlineStream stream(socket);
    bool closed = false;
    const bool served =
        process_request(stream, /*close_connection=*/true, closed, [](httplib::Request&) {});
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
  }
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

  DeadlineServer server;
  int port = 0;
  std::mutex mutex;
  std::vector<Job> jobs;
  bool isClosing = false;
  std::jthread thread;
};

WebListener::WebListener(int port) : state(std::make_unique<State>()) {
  DeadlineServer& server = state->server;
  // The library's default would let two servers share one port.
  int listening = -1;
  server.set_socket_options([&listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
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
