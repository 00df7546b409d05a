#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// What an invitation says about its room.
struct Invitation {
  std::string roomId;
  std::string roomName;
  std::string blinds;
};

// By the server's template; without one, the general invite link with the room added.
std::string InvitationLink(const Invitation& room);
// Where to fetch a QR picture of that text.
std::string QrPictureUrl(std::string_view payload);

}  // namespace quorvel
