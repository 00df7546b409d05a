#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/net/frame.h"

namespace quorvel {

// The far end of a real connection, worked step by step from the test's own thread.
class LoopbackServer {
 public:
  explicit LoopbackServer(int backlog = 8) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 20};
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (bind(listener, generic, size) || listen(listener, backlog) ||
        getsockname(listener, generic, &size)) {
      throw std::runtime_error("cannot listen");
    }
    port = ntohs(address.sin_port);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    HangUp();
    close(listener);
  }

  void Accept() {
    HangUp();
    client = accept(listener, nullptr, nullptr);
    if (client < 0) throw std::runtime_error("nobody connected");
  }

  void HangUp() {
    if (client >= 0) close(client);
    client = -1;
    cutter = {};
    unsent.clear();
  }

  void Send(std::string_view bytes) {
    unsent += bytes;
    send(client, unsent.data(), unsent.size(), MSG_NOSIGNAL);
    unsent.clear();
  }
  // Sends without waiting; what does not fit goes before the next bytes. False, and nothing
  // taken, while some earlier bytes are still waiting.
  bool TrySend(std::string_view bytes) {
    if (!unsent.empty()) {
      const ssize_t sent = send(client, unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      unsent.erase(0, std::max<ssize_t>(sent, 0));
      if (!unsent.empty()) return false;
    }
    const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    unsent = bytes.substr(std::max<ssize_t>(sent, 0));
    return true;
  }

  // For the connections accepted from now on.
  void ShrinkReceiveBuffer() {
    const int bytes = 4096;
    setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
  }

  // What one read brings; empty once the client has closed.
  std::string ReceiveBytes() {
    std::string bytes(65536, '\0');
    const ssize_t count = recv(client, bytes.data(), bytes.size(), 0);
    if (count < 0) throw std::runtime_error("nothing came");
    bytes.resize(count);
    return bytes;
  }

  Frame Receive() {
    while (true) {
      if (std::optional<Frame> frame = cutter.Next()) return *frame;
      const std::string bytes = ReceiveBytes();
      if (bytes.empty()) throw std::runtime_error("the client closed");
      cutter.Append(bytes);
    }
  }

  int port = 0;

 private:
  int listener;
  int client = -1;
  FrameCutter cutter;
  std::string unsent;
};

}  // namespace quorvel
