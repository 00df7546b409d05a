#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice_server/core/world.h"

namespace practice {

// A client without a socket, for tests. Destroying it is a lost connection.
class LocalClient : public Link {
 public:
  struct Message {
    std::string route;
    Json values;
  };

  explicit LocalClient(World& world) : world(world) {}
  // Signed in at once, by account or by id, so a test can also act as a bot.
  LocalClient(World& world, std::string_view accountOrId);
  LocalClient(const LocalClient&) = delete;
  LocalClient& operator=(const LocalClient&) = delete;
  ~LocalClient() override { world.SignOut(*this); }

  // The reply, or null when none came at once.
  Json Call(const std::string& route, std::vector<Json> arguments = {});
  // The values of the newest message of that route in the inbox, or null.
  Json Last(std::string_view route) const;
  std::vector<Json> All(std::string_view route) const;
  std::vector<std::string> Routes() const;

  std::vector<Message> inbox;  // Replies and pushes, the oldest first.

 private:
  void Deliver(const Json& envelope) override;

  World& world;
};

}  // namespace practice
