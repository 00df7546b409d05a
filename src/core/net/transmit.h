#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/reply.h"

namespace quorvel {

struct Message;

// The route table: hands each message to the one handler of its route. Main thread only.
class Transmit {
 public:
  using Callback = std::function<void(const Reply&)>;

  // Replaces the route's earlier handler.
  void AddEventListener(std::string_view route, Callback handler);
  void RemoveEventListener(std::string_view route);
  std::vector<std::string> Routes() const;
  // A message for a route without a handler is dropped. A failure ends only its handler.
  void PostMsgControl(const Message& message);

 private:
  std::map<std::string, Callback, std::less<>> callbacks;
};

// One row of a dispatcher's table.
struct Route {
  std::string_view name;
  Transmit::Callback handler;
};

}  // namespace quorvel
