#pragma once

#include <deque>
#include <mutex>
#include <optional>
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

// The queue from the connection's threads to the main thread. Adding wakes the main loop.
class MessageControl {
 public:
  void AddMessage(Message message);
  // A text that is no JSON object is dropped.
  void AddMessage(std::string_view json, std::optional<std::string> data);
  void ClearMessage();
  // Takes the oldest message.
  std::optional<Message> PostMessage();
  bool HasMessages();

 private:
  std::mutex mutex;
  std::deque<Message> messages;
};

}  // namespace quorvel
