/*
 * Resolves host names and runs one non-blocking TCP stream. The constructor ties the stop token to
 * an eventfd before it connects, and every wait on the stream goes through WaitFor, which polls
 * that eventfd as well, so a stop ends connecting, reading and writing alike. Reads take what has
 * come, with the kernel's time stamp. Writers pass a turn among themselves, so their bytes never
 * mix.
 */
#include "core/net/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/base/log.h"

namespace quorvel {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

[[noreturn]] void Fail(int error) { throw std::system_error(error, std::generic_category()); }

bool ShouldRetry(int error) { return error == EAGAIN || error == EINTR; }

// Rounds up, so that a wait does not end just short of the deadline: 0.4 ms left gives 1, not 0. A
// deadline gone by gives 0, since poll would take a negative number as a wait without end.
int MillisecondsUntil(std::chrono::steady_clock::time_point end) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<int64_t>(left.count(), 0));
}

std::chrono::system_clock::time_point ToTimePoint(const timespec& stamp) {
  using std::chrono::system_clock;
  const auto sinceEpoch =
      std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
  return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(sinceEpoch));
}

AddressList LookUp(const std::string& host, int port, int flags) {
  const addrinfo hints{.ai_flags = flags, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first)) {
    throw std::runtime_error(gai_strerror(error));
  }
  // On success getaddrinfo gives at least one entry, so callers may use the first without a check.
  return AddressList(first, freeaddrinfo);
}

}  // namespace

std::optional<std::string> ResolveHostPreferIPv6(const std::string& host) {
  try {
    const AddressList addresses = LookUp(host, 0, 0);
    const addrinfo* best = addresses.get();
    while (best && best->ai_family != AF_INET6) best = best->ai_next;
    // No IPv6 address in the list: its first entry serves instead.
    if (!best) best = addresses.get();

    char literal[NI_MAXHOST] = "";
    getnameinfo(best->ai_addr, best->ai_addrlen, literal, NI_MAXHOST, nullptr, 0, NI_NUMERICHOST);
    LogInfo("{} 域名链接 {} ({})", host, literal, best->ai_family == AF_INET6 ? "IPv6" : "IPv4");
    return literal;
  } catch (const std::runtime_error& error) {
    LogWarning("域名解析失败: {} {}", host, error.what());
    return std::nullopt;
  }
}

TcpSocket::Descriptor::~Descriptor() {
  if (number >= 0) close(number);
}

// Call it once per object: a descriptor already held would be overwritten, not closed. If `opened`
// is negative, errno must still be that of the failed call.
void TcpSocket::Descriptor::Take(int opened) {
  if (opened < 0) Fail(errno);
  number = opened;
}

TcpSocket::TcpSocket(const std::string& address, int port, std::stop_token stop) {
  stopEvent.Take(eventfd(0, EFD_CLOEXEC));
  // onStop is declared after stopEvent and so is destroyed first; the callback cannot write to a
  // closed descriptor. If the stop was requested earlier, the callback runs right here and the
  // next wait fails.
  onStop.emplace(std::move(stop), [event = stopEvent.number] { eventfd_write(event, 1); });
  Connect(address, port);
}

void TcpSocket::Connect(const std::string& address, int port) {
  // The flag rules out a name lookup, which could block where no stop would reach it.
  const AddressList peer = LookUp(address, port, AI_NUMERICHOST);
  stream.Take(socket(peer->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const int on = 1;
  setsockopt(stream.number, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // Asks for the arrival times that TryRead looks for. A refusal is no failure, since TryRead then
  // falls back on the current time.
  setsockopt(stream.number, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);

  if (connect(stream.number, peer->ai_addr, peer->ai_addrlen) == 0) return;
  // A non-blocking connect normally ends with EINPROGRESS. The stream turns writable once the
  // attempt is over, and SO_ERROR then tells whether it succeeded.
  if (errno != EINPROGRESS) Fail(errno);
  WaitFor(POLLOUT);
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(stream.number, SOL_SOCKET, SO_ERROR, &error, &size) != 0) Fail(errno);
  if (error != 0) Fail(error);
}

void TcpSocket::WaitToRead() const { WaitFor(POLLIN); }

std::optional<TcpSocket::Chunk> TcpSocket::TryRead(std::span<char> buffer) {
  iovec into{.iov_base = buffer.data(), .iov_len = buffer.size()};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
  msghdr message{
      .msg_iov = &into, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
  ssize_t count = 0;
  while ((count = recvmsg(stream.number, &message, MSG_DONTWAIT)) < 0) {
    if (errno == EAGAIN) return std::nullopt;
    if (errno != EINTR) Fail(errno);
  }
  // A count of 0 means the peer has closed, and gives the empty `bytes` that callers look for.
  Chunk chunk{{buffer.data(), static_cast<size_t>(count)}, std::chrono::system_clock::now()};
  for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
    if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_TIMESTAMPNS) continue;
    timespec stamp{};
    // Copied, since the payload of a control message need not be aligned for a timespec.
    std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
    // If the clock was set back after the stamp was taken, the stamp lies in the future; the
    // earlier time wins.
    chunk.arrived = std::min(chunk.arrived, ToTimePoint(stamp));
  }
  return chunk;
}

// The kernel then wakes no waiting reader until the threshold has come, or the peer has closed.
void TcpSocket::SetReadThreshold(int bytes) {
  if (bytes == readThreshold) return;
  if (setsockopt(stream.number, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes) == 0) {
    // Noted only once the kernel has accepted it, so a refused threshold is tried again on the
    // next call.
    readThreshold = bytes;
  }
}

// The descriptor stays open, so a thread still polling it cannot end up on a number given to
// another file.
void TcpSocket::ShutDown() { shutdown(stream.number, SHUT_RDWR); }

bool TcpSocket::Write(std::string_view bytes, std::chrono::milliseconds startPatience,
                      std::chrono::milliseconds patience) {
  using std::chrono::steady_clock;
  // One deadline covers both the turn and the first wait for room: of 500 ms, 300 spent behind
  // another writer leave 200 for a full buffer.
  const steady_clock::time_point startBy = steady_clock::now() + startPatience;
  if (!TakeTurn(startBy)) return false;
  // Passes the turn on however Write ends, by a return or an exception.
  struct TurnEnd {
    ~TurnEnd() { socket.EndTurn(); }
    TcpSocket& socket;
  } const turnEnd{*this};
  size_t written = 0;
  try {
    while (written < bytes.size()) {
      if (written == 0 && !WaitFor(POLLOUT, MillisecondsUntil(startBy))) return false;
      // Part of the message is out, so giving up is now a failure and not a plain false. The
      // patience starts afresh for each wait.
      if (written > 0 && !WaitFor(POLLOUT, static_cast<int>(patience.count()))) Fail(ETIMEDOUT);
      const ssize_t count =
          send(stream.number, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
      if (count < 0 && !ShouldRetry(errno)) Fail(errno);
      // After EAGAIN or EINTR the count is -1 and adds nothing; the loop waits for room again.
      written += std::max<ssize_t>(count, 0);
    }
  } catch (const std::system_error&) {
    // A stop or a timeout between two sends arrives here too.
    if (written > 0) shutdown(stream.number, SHUT_RDWR);
    throw;
  }
  return true;
}

bool TcpSocket::TakeTurn(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(writing);
  if (!writerLeft.wait_until(lock, deadline, [this] { return !isWriting; })) return false;
  // The flag, not the mutex, marks the turn, so the mutex is free while the writer waits and
  // sends.
  isWriting = true;
  return true;
}

void TcpSocket::EndTurn() {
  {
    const std::lock_guard lock(writing);
    isWriting = false;
  }
  // Notified after the lock is released, so the woken writer need not wait for it. One is enough,
  // as only one can take the turn.
  writerLeft.notify_one();
}

bool TcpSocket::WaitFor(short event, int timeoutMilliseconds) const {
  pollfd watched[] = {{.fd = stopEvent.number, .events = POLLIN},
                      {.fd = stream.number, .events = event}};
  int ready = 0;
  while ((ready = poll(watched, 2, timeoutMilliseconds)) < 0) {
    if (errno != EINTR) Fail(errno);
  }
  // The stop comes first, even when the stream is ready too. The eventfd is never read, so after a
  // stop every later wait fails as well.
  if (watched[0].revents != 0) Fail(ECANCELED);
  // An error or hang-up also counts as ready; the next call on the stream reports it.
  return ready > 0;
}

}  // namespace quorvel
