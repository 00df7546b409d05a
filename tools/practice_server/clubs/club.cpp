/*
 * Answers questions about one club by linear search through its member and application lists.
 * Users are matched by address, not by id, so an entry matches only the very User object that it
 * was made with.
 */
#include "practice_server/clubs/club.h"

namespace practice {

std::string RoleCode(Role role) {
  return role == Role::kOwner ? "1" : role == Role::kManager ? "2" : "0";
}

ClubMember* Club::FindMember(const User& user) {
  // The result points into the vector, so adding or removing a member makes it invalid.
  const auto found = std::ranges::find(members, &user, &ClubMember::user);
  return found == members.end() ? nullptr : &*found;
}

ClubMember& Club::GetMember(const User& user) {
  ClubMember* member = FindMember(user);
  Require(member, "该玩家不是俱乐部成员");
  return *member;
}

bool Club::Grants(const User& user, Role least) const {
  return std::ranges::any_of(members, [&](const ClubMember& member) {
    // Relies on the enum's rising order: a manager passes for kMember and kManager but not for
    // kOwner, and an outsider for none.
    return member.user == &user && member.role >= least;
  });
}

std::vector<User*> Club::WithRole(Role role) const {
  std::vector<User*> users;
  for (const ClubMember& member : members) {
    if (member.role == role) users.push_back(member.user);
  }
  return users;
}

void Club::Remove(const User& user) {
  std::erase_if(members, [&](const ClubMember& member) { return member.user == &user; });
}

bool Club::HasApplied(const User& user) const {
  return std::ranges::count(applications, &user, &ClubApplication::user) > 0;
}

std::string Club::MemberCountText() const {
  return fmt::format("{}/{}", members.size(), Limits().members);
}

}  // namespace practice
