#pragma once

#include <array>
#include <string>
#include <vector>

#include "practice_server/core/world.h"

namespace practice {

// In rising order of rights.
enum class Role { kMember, kManager, kOwner };

// "1" for the owner, "2" for a manager, else "0".
std::string RoleCode(Role role);

// What a level allows, and the diamonds that it costs to reach it.
struct ClubLevel {
  int cost;
  size_t members;
  size_t managers;
  int64_t giftQuota;
};

inline constexpr std::array<ClubLevel, 5> kClubLevels{{
    {200, 50, 3, 1000},
    {300, 100, 5, 2000},
    {800, 200, 8, 5000},
    {2000, 500, 12, 10000},
    {4500, 1000, 20, 30000},
}};

// The part of a club that its create and edit forms set.
struct ClubProfile {
  std::string icon;
  std::string name;
  std::string telegram;
  std::string line;
  std::string whatsapp;
  std::string tags;  // Joined by "|".
  std::string intro;
};

struct ClubMember {
  User* user = nullptr;
  Role role = Role::kMember;
  UnixMs joinedAt = 0;
  UnixMs activeAt = 0;
  bool muted = false;
};

struct ClubApplication {
  User* user = nullptr;
  UnixMs sentAt = 0;
};

struct DiamondGift {
  User* giver = nullptr;
  User* receiver = nullptr;
  int64_t diamonds = 0;
  UnixMs sentAt = 0;
};

// The owner's share of one charge at a club table.
struct Revenue {
  std::string source;  // "SERVICE_FEE", "RAKE", "LOOK_CARD" or "DELAY_THINK".
  int64_t amount = 0;
  bool inDiamonds = false;
  bool frozen = false;
  UnixMs earnedAt = 0;
};

// A text for everyone, or for the members of one club.
struct Notice {
  std::string id;
  std::string title;
  std::string content;
  UnixMs postedAt = 0;
};

// One club with everything that belongs to it but its rooms.
struct Club {
  const ClubLevel& Limits() const { return kClubLevels.at(level - 1); }
  ClubMember* FindMember(const User& user);
  // Refuses the request when the user is no member.
  ClubMember& GetMember(const User& user);
  bool Grants(const User& user, Role least) const;
  std::vector<User*> WithRole(Role role) const;
  User& Owner() const { return *members.front().user; }
  void Remove(const User& user);
  bool HasApplied(const User& user) const;
  // "12/50".
  std::string MemberCountText() const;

  std::string id;
  ClubProfile profile;
  int level = 1;
  bool isPrivate = false;
  bool givesGold = false;
  bool givesDiamonds = false;
  bool welcomes = false;
  std::string welcome;

  std::vector<ClubMember> members;  // The owner first.
  // These four have the newest first.
  std::vector<ClubApplication> applications;
  std::vector<Notice> announcements;
  std::vector<DiamondGift> gifts;
  std::vector<Revenue> revenue;
};

// A club from an entry of seed/clubs.json, without its announcements and rooms.
Club ClubFromSeed(const Json& entry, World& world);

}  // namespace practice
