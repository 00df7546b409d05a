#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// One friend's profile, with the button that removes them.
class FriendDetailTopPanel : public BasePlane {
 public:
  void Open(std::string playerId);
  void SetFriendData(const Reply& reply);
  void DeleteFriendFinished(const Reply& reply);

  std::string id;

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void AskToRemove();

  std::string shownId;
};

}  // namespace quorvel
