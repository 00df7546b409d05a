#pragma once

#include "records/messages/tabbed_messages_plane.h"

namespace quorvel {

// What waits for the user: requests to join a club, friend requests and other messages.
class MyMsgTopPanel : public TabbedMessagesPlane {
 public:
  void SetClubFriendData(const Reply& reply);
  void SetMsgData(const Reply& reply);
  void IsAgreeFinished(const Reply& reply);
  void IsClubAgreeFinished(const Reply& reply);

 private:
  bool AskForPage(int page) override;
  void SetReflash() override;
};

}  // namespace quorvel
