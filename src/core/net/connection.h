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
  virtual void Connect() = 0;
  // True when the whole request was written. Throws MissingObject before the first session key.
  virtual bool Send(std::string_view route, const Arguments& arguments) = 0;
  // The round trip of the last heartbeat in milliseconds; zero or less while none is known.
  virtual float GetLatency() const = 0;
};

}  // namespace quorvel
