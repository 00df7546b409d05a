#pragma once

#include <string_view>

namespace quorvel {

// What a user is in a club, by the numbers that the server uses.
enum ClubRole : int { kClubMember, kClubOwner, kClubManager };

inline ClubRole ParseClubRole(std::string_view text) {
  return text == "1" ? kClubOwner : text == "2" ? kClubManager : kClubMember;
}

}  // namespace quorvel
