/*
 * Builds a club from its seed entry and fills it with made-up but repeatable history. Dates and
 * amounts follow from each entry's position by modular arithmetic, not from chance, so the same
 * seed gives the same pattern on every start, with times counted back from the clock. Members must
 * be added before gifts, which look up the owner and the plain members.
 */
#include "practice_server/clubs/club.h"

namespace practice {
namespace {

// Members are spread over half a year, so that every choice of the filter finds some.
void AddMembers(Club& club, const std::vector<User*>& users, Role role, const Clock& clock) {
  constexpr std::array kDaysSinceJoining{180, 150, 120, 3, 90, 20, 60, 5, 45, 14, 75};
  constexpr std::array kHoursSinceActive{1, 5, 30, 2, 1000, 100, 400, 9, 60, 150, 1300};
  for (User* user : users) {
    // Counts on from the members already there, so the pattern runs on across the three calls: the
    // owner has turn 0 (joined 180 days ago, active 1 hour ago), the next member turn 1, and the
    // twelfth turn 0 again. Both tables need the same length, as one index serves both.
    const size_t turn = club.members.size() % kDaysSinceJoining.size();
    club.members.push_back({.user = user,
                            .role = role,
                            .joinedAt = clock.Ago(24h * kDaysSinceJoining[turn]),
                            .activeAt = clock.Ago(1h * kHoursSinceActive[turn])});
  }
}

void AddGifts(Club& club, int count, const Clock& clock) {
  const std::vector<User*> receivers = club.WithRole(Role::kMember);
  for (int i = 0; i < count; ++i) {
    // Amounts cycle through 10, 40, 20, 50 and 30. A higher i is older, so appending keeps the
    // newest first. A count above zero needs at least one plain member, as the receiver's index is
    // taken modulo their number.
    club.gifts.push_back({.giver = &club.Owner(),
                          .receiver = receivers.at(i * 5 % receivers.size()),
                          .diamonds = 10 + i * 3 % 5 * 10,
                          .sentAt = clock.Ago(3h + 2237min * i)});
  }
}

void AddRevenue(Club& club, int count, const Clock& clock) {
  constexpr std::array kSources{"RAKE", "SERVICE_FEE", "LOOK_CARD", "RAKE", "DELAY_THINK"};
  for (int i = 0; i < count; ++i) {
    const std::string source = kSources[i % kSources.size()];
    const bool inDiamonds = source != "RAKE";
    // For example, i = 1 is a SERVICE_FEE of 2 + 7 = 9 diamonds, and i = 3 a RAKE of 120 + 1119 %
    // 900 = 339, which is also the first frozen one; the next are 16 and 29.
    club.revenue.push_back({.source = source,
                            .amount = inDiamonds ? 2 + i * 7 % 19 : 120 + i * 373 % 900,
                            .inDiamonds = inDiamonds,
                            .frozen = i % 13 == 3,
                            .earnedAt = clock.Ago(2h + 26h * i)});
  }
}

}  // namespace

Club ClubFromSeed(const Json& entry, World& world) {
  Club club{.id = entry.at("id"),
            .profile = {.icon = entry.at("icon"),
                        .name = entry.at("name"),
                        .telegram = entry.value("telegram", ""),
                        .line = entry.value("line", ""),
                        .whatsapp = entry.value("whatsapp", ""),
                        .tags = entry.at("tags"),
                        .intro = entry.value("intro", "")},
            .level = entry.value("level", 1),
            .isPrivate = entry.value("private", false),
            .welcomes = entry.contains("welcome"),
            .welcome = entry.value("welcome", "")};
  const auto listed = [&](const char* key) { return world.users.Listed(entry.value(key, "")); };
  // The owner has to go in first, because Owner() takes the front of the list.
  AddMembers(club, listed("owner"), Role::kOwner, world.clock);
  AddMembers(club, listed("managers"), Role::kManager, world.clock);
  AddMembers(club, listed("members"), Role::kMember, world.clock);
  Duration age = 0min;
  for (User* user : listed("applicants")) {
    // The age grows with each applicant (173 minutes, 346 minutes and so on), which puts the
    // newest first.
    club.applications.push_back({user, world.clock.Ago(age += 173min)});
  }
  AddGifts(club, entry.value("gifts", 0), world.clock);
  AddRevenue(club, entry.value("revenue", 0), world.clock);
  return club;
}

}  // namespace practice
