#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/net/reply.h"

namespace quorvel {

// The connection reports on itself under these routes, in order with the server's messages.
inline constexpr std::string_view kNetConnected = "NetConnected";
inline constexpr std::string_view kNetDown = "NetDown";

// One message on its way to a handler.
struct Message {
  static Message Of(std::string_view route, Reply reply = {});

  Reply hashtable;                  // the envelope {"m": route, "a": reply}
  std::optional<std::string> data;  // the frame's trailing block
};

// How much of the server's messages may wait for the main thread, which takes one a fixed step.
// A table sends a few a second, and the largest replies are some hundred kilobytes.
struct QueueLimits {
  size_t messages = 20'000;
  size_t bytes = 64 << 20;  // of message text and trailing blocks
};

// A server that sends faster than the client can ever handle; the queue has been emptied.
class QueueOverflow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The queue from the connection's threads to the main thread. Adding wakes the main loop.
class MessageControl {
 public:
  explicit MessageControl(QueueLimits limits = {}) : limits(limits) {}

  // The connection's own reports and replayed messages are never refused.
  void AddMessage(Message message);
  // A server's message. A text that is no JSON object is dropped. One past the limits empties the
  // queue and throws QueueOverflow.
  void AddMessage(std::string_view json, std::optional<std::string> data);
  void ClearMessage();
  // Takes the oldest message.
  std::optional<Message> PostMessage();
  bool HasMessages();

 private:
  struct Entry {
    Message message;
    size_t bytes = 0;
  };

  void Append(Entry entry);

  const QueueLimits limits;
  std::mutex mutex;  // guards the two below
  std::deque<Entry> messages;
  size_t bytes = 0;
};

}  // namespace quorvel
