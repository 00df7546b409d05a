#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "core/net/stream_decoder.h"

namespace quorvel {

class TcpSocket;

// What one connection receives, taken by the receive thread when the socket wakes it, or by any
// other thread that looks in first. One lock covers each read and the decoding of its bytes, so
// frames are decoded in the order they came, whoever takes them.
//
// The answer to a beat of ours is the smallest frame there is. While one is owed and no frame is
// half read, the socket wakes the receive thread only once more than such a frame has come: a
// lone answer waits for the next look in, while any other frame, or a probe behind the answer,
// wakes it at once. A server that leaves a beat unanswered for a whole interval is not waited
// for again until it answers one, so that a probe that comes alone is answered at once.
class Inbox {
 public:
  using Clock = std::chrono::steady_clock;
  using HeartbeatCallback = std::function<void(std::string_view payload, Clock::time_point)>;

  Inbox(std::shared_ptr<TcpSocket> stream, DataEncrypt& cipher, MessageControl& queue,
        HeartbeatCallback onHeartbeat);

  // The receive thread: waits for what the socket lets through and takes it. False once the peer
  // has closed. Throws what the stream or its decoding failed with, here or in a look in.
  bool WaitAndTake(std::span<char> buffer);
  // Takes what has come, without waiting for the socket; with `mayWait` false, not behind
  // another taker either. Never throws: a failure is left for the receive thread, which is woken.
  void LookIn(bool mayWait);
  // Whether an answer to a beat is owed, so that a look in may find it.
  bool IsAnswerOwed() const { return answerOwed; }

  // Around writing a beat: before it, so that its answer cannot wake anyone; after it, with
  // whether it went out.
  void ExpectAnswer();
  void BeatSent(bool sent);

 private:
  // Under the lock.
  void Take(std::span<char> buffer);
  void OnHeartbeat(std::string_view payload);
  void SetThreshold();

  const std::shared_ptr<TcpSocket> stream;
  StreamDecoder decoder;
  HeartbeatCallback onHeartbeat;

  std::mutex mutex;  // guards all below
  std::array<char, 4096> lookInBuffer;
  Clock::time_point arrived;  // of the bytes being decoded
  bool closed = false;
  std::exception_ptr failure;
  std::atomic<bool> answerOwed = false;
  bool serverAnswers = true;
};

}  // namespace quorvel
