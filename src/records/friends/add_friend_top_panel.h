#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// Finds players to ask for their friendship.
class AddFriendTopPanel : public BasePlane {
 public:
  void SetData(const Reply& reply);

 private:
  void OnCreate() override;
  void RefreshList(const std::vector<Reply>& players);
};

}  // namespace quorvel
