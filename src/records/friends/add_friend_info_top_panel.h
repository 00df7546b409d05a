#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// A friend request with its short message.
class AddFriendInfoTopPanel : public BasePlane {
 public:
  void Open(std::string playerId);
  void AddFriendFinished(const Reply& reply);

  std::string id;

 private:
  void OnCreate() override;
};

}  // namespace quorvel
