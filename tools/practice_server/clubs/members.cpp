/*
 * Lists, searches and filters a club's members, shows one member's figures, and lets staff remove
 * members or change managers. The list routes differ just in the role they demand and in the test
 * they pass to List, which does the shared work of checking, sorting and building rows. Figures
 * come from the games of this club alone. Removing and appointing check the rank first, then
 * change the club, reply, and finally send the affected user a message.
 */
#include "practice_server/clubs/clubs.h"
#include "practice_server/messages/inbox.h"
#include "practice_server/records/figures.h"
#include "practice_server/records/history.h"

namespace practice {
namespace {

// One choice of the member filter: an age from `least` up to `most`.
struct AgeRange {
  // The upper end is excluded, so neighbouring ranges do not overlap: an age of exactly 30 days
  // fails the range that ends there and passes the one that starts there.
  bool Holds(Duration age) const { return age >= least && age < most; }

  Duration least = 0h;
  Duration most = Duration::max();
};

// The choices widen, each including the one before: under 7 days, under 30 days, any age.
constexpr std::array<AgeRange, 3> kJoinedChoices{{{0h, 7 * 24h}, {0h, 30 * 24h}, {}}};
// The first four widen likewise. The fifth sets just the lower end and so means idle for 30 days
// or more; the last takes everyone.
constexpr std::array<AgeRange, 6> kActiveChoices{
    {{0h, 24h}, {0h, 3 * 24h}, {0h, 7 * 24h}, {0h, 30 * 24h}, {30 * 24h}, {}}};

AgeRange ReadChoice(const Request& request, size_t index, std::span<const AgeRange> choices) {
  // An empty argument means no filter, the same as the last choice of either table.
  if (request.Text(index).empty()) return {};
  // The argument is a position in the table, so the order of the choices must match the client's
  // menu. The highest position follows from the table's size: 2 for joining, 5 for activity.
  return choices[request.Int(index, 0, static_cast<int>(choices.size()) - 1)];
}

std::string ActivityText(Duration idle) {
  // Larger units are rounded down: 90 minutes show as 1 hour and 47 hours as 1 day.
  if (idle < 1h) return "刚刚";
  return idle < 24h ? fmt::format("{}小时前", idle / 1h) : fmt::format("{}天前", idle / 24h);
}

// The member lists, one member's figures, and appointing and removing.
class ClubMembers : public ClubTopic {
 public:
  explicit ClubMembers(World& world) : ClubTopic(world) {
    // The template argument is the least role that may call the route, not the role of the members
    // listed: both variants return every role.
    On("c/memberFindAll", &ClubMembers::ListAll<Role::kMember>);
    On("c/managerFindAll", &ClubMembers::ListAll<Role::kManager>);
    On("c/memberFind", &ClubMembers::Search<Role::kMember>);
    On("c/managerFind", &ClubMembers::Search<Role::kManager>);
    On("c/selectFind", &ClubMembers::Filter);
    On("c/memberInfo", &ClubMembers::Describe);
    On("c/delMember", &ClubMembers::Remove);
    On("c/getManager", &ClubMembers::ListManagers);
    On("c/setManager", &ClubMembers::Appoint);
  }

 private:
  template <Role least>
  void ListAll(Request& request) {
    List(request, least, [](const ClubMember&) { return true; });
  }

  template <Role least>
  void Search(Request& request) {
    const std::string wanted = Trim(request.Text(1));
    List(request, least, [&](const ClubMember& member) { return member.user->Matches(wanted); });
  }

  void Filter(Request& request) {
    const AgeRange joined = ReadChoice(request, 1, kJoinedChoices);
    const AgeRange active = ReadChoice(request, 2, kActiveChoices);
    // Both tests must hold. Capturing by reference is fine because List runs the test before it
    // returns.
    List(request, Role::kManager, [&](const ClubMember& member) {
      return joined.Holds(Duration(world.clock.Now() - member.joinedAt)) &&
             active.Holds(IdleTime(member));
    });
  }

  void List(Request& request, Role least, const std::function<bool(const ClubMember&)>& isWanted) {
    const Club& club = clubs.For(request, least);
    const std::vector<GameRecord> games = world.Get<History>().GamesOfClub(club.id);
    // A copy, because the stored order carries meaning: the owner is found by being first, and the
    // rest stand in the order they were added.
    std::vector<ClubMember> members = club.members;
    // Owner, then managers, then plain members; within a role the stored order remains.
    std::ranges::stable_sort(members, std::greater(), &ClubMember::role);
    Json rows = Json::array();
    for (const ClubMember& member : members) {
      if (!isWanted(member)) continue;
      const User& user = *member.user;
      // The number is taken before the row is added, so it starts at 1 and counts just the rows
      // that passed the test, without gaps.
      rows.push_back({{"no", std::to_string(rows.size() + 1)},
                      {"id", user.id},
                      {"headUrl", user.head},
                      {"memberName", user.name},
                      {"isHost", RoleCode(member.role)},
                      {"totalGame", std::to_string(Figures(user, games).games)},
                      {"activeTime", ActivityText(IdleTime(member))}});
    }
    request.Reply({{"MemberList", rows}});
  }

  void Describe(Request& request) {
    Club& club = clubs.For(request, Role::kMember, 1);
    // GetMember refuses when the user asked for is not in this club, so members can look up none
    // but fellow members.
    const User& user = *club.GetMember(world.users.Get(request.Text(0))).user;
    const Figures figures(user, world.Get<History>().GamesOfClub(club.id));
    request.Reply({{"id", user.id},
                   {"headUrl", user.head},
                   {"sex", user.sex},
                   {"memberName", user.name},
                   {"tip", user.signature},
                   {"totalCount", std::to_string(figures.games)},
                   {"zongshoushu", std::to_string(figures.hands)},
                   {"ruchilv", figures.EntryRate()},
                   {"ruchishenglv", figures.EntryWinRate()},
                   {"tanpailv", figures.ShowdownRate()}});
  }

  void Remove(Request& request) {
    Club& club = clubs.For(request, Role::kManager, 1);
    User& user = world.users.Get(request.Text(0));
    // The comparison of ranks below would refuse this as well, but with a message that does not
    // fit.
    Require(&user != &request.Sender(), "不能将自己踢出俱乐部");
    // The rank must be strictly lower: a manager can remove plain members but no other manager,
    // and the owner can remove both. Nobody outranks the owner, who therefore stays first in the
    // list.
    Require(club.GetMember(user).role < club.GetMember(request.Sender()).role,
            "无权踢出创建者或其他管理员");
    // Ends any reference to the member's entry; `user` belongs to the world and can still be
    // written to below.
    club.Remove(user);
    request.Reply({{"message", "已将该成员踢出俱乐部"}});
    Tell(user, club, fmt::format("您已被移出「{}」", club.profile.name));
  }

  void ListManagers(Request& request) {
    Json rows = Json::array();
    // WithRole wants the exact role, so the owner is not in this list.
    for (const User* user : clubs.For(request, Role::kManager).WithRole(Role::kManager)) {
      rows.push_back({{"id", user->id}, {"headUrl", user->head}, {"name", user->name}});
    }
    request.Reply({{"ManagerList", rows}});
  }

  void Appoint(Request& request) {
    Club& club = clubs.For(request, Role::kOwner);
    // The reference stays valid to the end, since appointing changes a role in place and neither
    // adds nor removes entries.
    ClubMember& member = club.GetMember(world.users.Get(request.Text(1)));
    const bool appointing = request.Switch(2);
    Require(member.role != Role::kOwner, "创建者无需设为管理员");
    if (appointing) {
      Require(member.role == Role::kMember, "该成员已经是管理员");
      // At level 1, which allows 3 managers, a third can be appointed but not a fourth. Dismissing
      // has no such limit.
      Require(club.WithRole(Role::kManager).size() < club.Limits().managers,
              "管理员人数已达上限，请先升级俱乐部");
    } else {
      Require(member.role == Role::kManager, "该成员不是管理员");
    }
    member.role = appointing ? Role::kManager : Role::kMember;
    request.Reply({{"message", appointing ? "已设为管理员" : "已取消管理员"}});
    Tell(*member.user, club,
         fmt::format("您{}「{}」的管理员", appointing ? "已成为" : "不再是", club.profile.name));
  }

  Duration IdleTime(const ClubMember& member) const {
    // The stored time does not move during a session, so someone online for hours would look idle
    // without this case. Zero also puts them within the shortest activity choice.
    return Duration(member.user->IsOnline() ? 0 : world.clock.Now() - member.activeAt);
  }

  void Tell(const User& user, const Club& club, std::string text) {
    world.Get<Inbox>().Post(user, std::move(text), club.profile.icon);
  }
};

const RegisterTopic<ClubMembers> registration;

}  // namespace
}  // namespace practice
