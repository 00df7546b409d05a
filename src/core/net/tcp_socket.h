#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace quorvel {

// The first IPv6 address of a host name or literal, else its first IPv4 address. Blocks.
std::optional<std::string> ResolveHostPreferIPv6(const std::string& host);

// A connected TCP stream whose every wait ends as soon as a stop is requested. Failures, a stop
// among them, throw std::runtime_error. One thread may wait to read and one at a time read, while
// any number write.
class TcpSocket {
 public:
  // `address` is an IPv4 or IPv6 literal.
  TcpSocket(const std::string& address, int port, std::stop_token stop);

  struct Chunk {
    std::string_view bytes;                         // empty once the peer has closed
    std::chrono::system_clock::time_point arrived;  // when the last of them reached this machine
  };

  // Waits until at least the read threshold has come, or the peer has closed or failed.
  void WaitToRead() const;
  // What has come, without waiting; none when nothing has.
  std::optional<Chunk> TryRead(std::span<char> buffer);
  // How many bytes must have come before a wait to read ends; 1 unless set.
  void SetReadThreshold(int bytes);
  // Ends both directions, which ends a wait to read.
  void ShutDown();
  // Writes all the bytes with no other writer's between them. False, with nothing written, when the
  // write cannot start within `startPatience`, behind another writer or a full buffer; once it has
  // started, each wait for room may take `patience`. If only some went out, the stream is shut
  // down, since the peer could make no sense of anything after them.
  bool Write(std::string_view bytes, std::chrono::milliseconds startPatience,
             std::chrono::milliseconds patience);

 private:
  class Descriptor {
   public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();
    void Take(int opened);

    int number = -1;
  };

  void Connect(const std::string& address, int port);
  // False when another writer still has the stream at the deadline.
  bool TakeTurn(std::chrono::steady_clock::time_point deadline);
  void EndTurn();
  // False when the time ran out first.
  bool WaitFor(short event, int timeoutMilliseconds = -1) const;

  Descriptor stream;
  Descriptor stopEvent;
  std::optional<std::stop_callback<std::function<void()>>> onStop;
  int readThreshold = 1;
  // One writer at a time. Not a timed mutex: the thread sanitiser cannot follow one.
  std::mutex writing;
  std::condition_variable writerLeft;
  bool isWriting = false;
};

}  // namespace quorvel
