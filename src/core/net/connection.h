#pragma once

#include <string_view>

#include "core/net/request.h"

namespace quorvel {

// The way to the game server. What comes back goes into the message queue, along with
// "NetConnected" for every connect and one "NetDown" for every loss or failed connect.
class Connection {
 public:
  virtual ~Connection() = default;

  // Starts a connect attempt, ending any earlier one.
  virtual void CreateReceiveThread() = 0;
  // True when the whole request was written. Throws MissingObject before the first session key.
  // `data` is the frame's trailing block.
  virtual bool _sendMsg(std::string_view route, const Arguments& arguments, std::string data) = 0;
  // A data frame that is not encrypted.
  virtual bool _sendString(std::string text, std::string data) = 0;
  // The round trip of the last heartbeat in milliseconds; zero or less while none is known.
  virtual float GetLatency() const = 0;
};

}  // namespace quorvel
