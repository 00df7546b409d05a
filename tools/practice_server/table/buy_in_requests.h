#pragma once

#include <deque>
#include <string>

#include "practice_server/core/world.h"

namespace practice {

// A player asks a room's owner for leave to bring chips to the table.
struct BuyInRequest {
  enum class State { kPending, kApproved, kRefused, kExpired };

  std::string id;
  std::string roomId;
  std::string roomName;
  User* owner = nullptr;
  User* player = nullptr;
  int64_t chips = 0;
  UnixMs madeAt = 0;
  State state = State::kPending;
};

// Every buy-in request, and the route by which an owner answers one.
class BuyInRequests : public Topic {
 public:
  explicit BuyInRequests(World& world);

  // Gives the request its id. One that no table waits for, such as a seeded one, never expires.
  const BuyInRequest& Add(BuyInRequest request);
  // Does nothing unless the request is pending.
  void Resolve(std::string_view id, BuyInRequest::State outcome);
  // The oldest first.
  const std::deque<BuyInRequest>& All() const { return requests; }

  Event<const BuyInRequest&> changed;  // Added or resolved.

 private:
  void Answer(Request& request);

  std::deque<BuyInRequest> requests;
};

}  // namespace practice
