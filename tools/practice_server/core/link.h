#pragma once

#include <string_view>

#include "practice_server/core/json.h"

namespace practice {

struct User;

// One client's connection, as the world sees it.
class Link {
 public:
  virtual ~Link() = default;

  // Adds "success" ("1") and "message" where `values` has none.
  void Send(std::string_view route, Json values);

  User* user = nullptr;  // Null until the client signs in.

 private:
  // Must not call back into the world.
  virtual void Deliver(const Json& envelope) = 0;
};

}  // namespace practice
