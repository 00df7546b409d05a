#include "core/net/inbox.h"

#include <algorithm>

#include "core/net/tcp_socket.h"

namespace quorvel {
namespace {

constexpr const char* kProbe = "-";
// A heartbeat frame of one character: no other frame is as small.
constexpr size_t kAnswerSize = kFrameHeaderSize + 1;

Inbox::Clock::time_point ToSteady(std::chrono::system_clock::time_point arrived) {
  const auto ago = std::max(std::chrono::system_clock::now() - arrived,
                            std::chrono::system_clock::duration::zero());
  return Inbox::Clock::now() - std::chrono::duration_cast<Inbox::Clock::duration>(ago);
}

}  // namespace

Inbox::Inbox(std::shared_ptr<TcpSocket> stream, DataEncrypt& cipher, MessageControl& queue,
             HeartbeatCallback onHeartbeat)
    : stream(std::move(stream)),
      decoder(cipher, queue, [this](std::string_view payload) { OnHeartbeat(payload); }),
      onHeartbeat(std::move(onHeartbeat)) {}

bool Inbox::WaitAndTake(std::span<char> buffer) {
  stream->WaitToRead();
  const std::lock_guard lock(mutex);
  if (failure) std::rethrow_exception(failure);
  Take(buffer);
  return !closed;
}

void Inbox::LookIn(bool mayWait) {
  std::unique_lock lock(mutex, std::defer_lock);
  if (mayWait) {
    lock.lock();
  } else if (!lock.try_lock()) {
    return;
  }
  if (failure || closed) return;
  try {
    Take(lookInBuffer);
  } catch (...) {
    failure = std::current_exception();
    stream->ShutDown();
  }
}

void Inbox::ExpectAnswer() {
  const std::lock_guard lock(mutex);
  if (answerOwed) serverAnswers = false;
  answerOwed = serverAnswers;
  SetThreshold();
}

void Inbox::BeatSent(bool sent) {
  if (sent) return;
  const std::lock_guard lock(mutex);
  answerOwed = false;
  SetThreshold();
}

// Reads until the socket has no more. An owed answer is read on its own first, so that its
// arrival is not taken for that of bytes that came after it.
void Inbox::Take(std::span<char> buffer) {
  size_t limit = answerOwed && !decoder.IsMidFrame() ? kAnswerSize : buffer.size();
  while (const std::optional<TcpSocket::Chunk> chunk = stream->TryRead(buffer.first(limit))) {
    if (chunk->bytes.empty()) {
      closed = true;
      break;
    }
    arrived = ToSteady(chunk->arrived);
    decoder.Feed(chunk->bytes);
    if (chunk->bytes.size() < limit) break;
    limit = buffer.size();
  }
  SetThreshold();
}

void Inbox::OnHeartbeat(std::string_view payload) {
  if (payload != kProbe) {
    answerOwed = false;
    serverAnswers = true;
  }
  if (onHeartbeat) onHeartbeat(payload, arrived);
}

void Inbox::SetThreshold() {
  const bool lone = answerOwed && !closed && !decoder.IsMidFrame();
  stream->SetReadThreshold(lone ? kAnswerSize + 1 : 1);
}

}  // namespace quorvel
