/*
 * Takes an application from its sending to its answer and also handles leaving a club. Apply
 * stores the application in the club and tells the staff; a manager's answer, or a delayed one for
 * clubs run by bots, then ends in Decide. That step removes the application, may add the member,
 * and writes to the applicant. The list of waiting applications also feeds the inbox's message
 * counter, so counters are pushed again when it changes.
 */
#include "practice_server/clubs/clubs.h"
#include "practice_server/messages/inbox.h"

namespace practice {
namespace {

// An application together with its club, since one list mixes several clubs. The club is merely
// pointed to, so an entry is for use within one request.
struct WaitingApplication {
  const Club* club;
  ClubApplication application;
};

Json ApplicationRow(const WaitingApplication& waiting) {
  const User& user = *waiting.application.user;
  return {{"content", fmt::format("{} 申请加入「{}」", user.name, waiting.club->profile.name)},
          {"clubId", waiting.club->id},
          {"userId", user.id},
          {"userIcon", user.head},
          {"time", ShortDateText(waiting.application.sentAt)}};
}

// Plain members do not matter, as they cannot answer: a single human owner or manager makes this
// false and leaves the answer to people.
bool IsRunByBots(const Club& club) {
  return std::ranges::all_of(club.members, [](const ClubMember& member) {
    return member.role == Role::kMember || member.user->isBot;
  });
}

// Applications to clubs, their answers, and leaving.
class ClubJoining : public ClubTopic {
 public:
  explicit ClubJoining(World& world) : ClubTopic(world), inbox(world.Get<Inbox>()) {
    On("c/joinClub", &ClubJoining::Apply);
    On("c/QDGetClubMessage", &ClubJoining::List);
    On("c/IsAgree", &ClubJoining::Answer);
    On("c/quitClub", &ClubJoining::Quit);
    inbox.counting.Listen([this](const User& user, Counters& counters) {
      // Uses the same list as the route, so the number shown agrees with what the user can open.
      counters.messages += WaitingFor(user).size();
    });
  }

 private:
  void Apply(Request& request) {
    Club& club = clubs.Get(request.Text(0));
    User& user = request.Sender();
    Require(!club.FindMember(user), "您已经是该俱乐部的成员");
    Require(!club.isPrivate, "该俱乐部不接受申请");
    Require(!club.HasApplied(user), "您已提交过申请，请等待审核");
    RequireSpace(club);
    // Goes to the front to keep the newest first.
    club.applications.insert(club.applications.begin(), {&user, world.clock.Now()});
    request.Reply({{"message", "申请已发送，请等待管理员审核"}});
    TellStaff(club, Alert::kClubRequest);
    if (IsRunByBots(club)) {
      // Holds the club's id and not a reference, because the club may be dissolved during the
      // delay. The user is held by reference and has to outlive it.
      world.clock.After(kBotAnswerDelay, [this, id = club.id, &user] { AnswerAsBot(id, user); });
    }
  }

  void List(Request& request) {
    const Page page = request.PageAt(0);
    const std::vector<WaitingApplication> waiting = WaitingFor(request.Sender());
    request.Reply(
        {{"msgList", page.Rows(waiting, ApplicationRow)}, {"allPage", page.Count(waiting.size())}});
  }

  void Answer(Request& request) {
    Club& club = clubs.For(request, Role::kManager, 1);
    User& applicant = world.users.Get(request.Text(0));
    const bool agreed = request.Switch(2);
    // Several managers see the same application, so another may have answered it in the meantime.
    Require(club.HasApplied(applicant), "该申请已被处理");
    // Rejecting needs no free place. When agreement fails for lack of space, the application stays
    // and can be answered later.
    if (agreed) RequireSpace(club);
    Decide(club, applicant, agreed);
    request.Reply({{"message", agreed ? "已同意该申请" : "已拒绝该申请"}});
  }

  void Quit(Request& request) {
    Club& club = clubs.For(request, Role::kMember);
    User& user = request.Sender();
    // Must come before the removal: without its first member the club would take the next one for
    // its owner.
    Require(&club.Owner() != &user, "创建者不能退出，只能解散俱乐部");
    club.Remove(user);
    request.Reply({{"message", "已退出俱乐部"}});
    // Someone who was a manager no longer answers this club's applications, so the counter may
    // have dropped.
    inbox.PushCounters(user);
    inbox.Post(club.Owner(), fmt::format("{} 退出了「{}」", user.name, club.profile.name),
               user.head);
  }

  void AnswerAsBot(const std::string& clubId, User& applicant) {
    Club* club = clubs.Find(clubId);
    // Does nothing if the club is gone or the application was already decided. A club that has
    // filled up since then leads to a rejection.
    if (club && club->HasApplied(applicant)) Decide(*club, applicant, HasSpace(*club));
  }

  void Decide(Club& club, User& applicant, bool agreed) {
    // Removed whatever the answer, and before TellStaff, so that the counters pushed there no
    // longer include it.
    std::erase_if(club.applications, [&](const auto& other) { return other.user == &applicant; });
    const UnixMs now = world.clock.Now();
    // Joins at the end, which keeps the owner in front.
    if (agreed) club.members.push_back({&applicant, Role::kMember, now, now});
    const ClubProfile& profile = club.profile;
    inbox.Post(applicant,
               fmt::format("「{}」{}了您的加入申请", profile.name, agreed ? "通过" : "拒绝"),
               profile.icon);
    if (agreed && club.welcomes && !club.welcome.empty()) {
      inbox.Post(applicant, club.welcome, profile.icon);
    }
    TellStaff(club, Alert::kNone);
  }

  void TellStaff(const Club& club, Alert alert) {
    for (const ClubMember& member : club.members) {
      if (member.role == Role::kMember) continue;
      // Muting silences the alert but not the counter, which still has to be right.
      inbox.PushCounters(*member.user, member.muted ? Alert::kNone : alert);
    }
  }

  // What the user may answer, the newest first.
  std::vector<WaitingApplication> WaitingFor(const User& user) {
    std::vector<WaitingApplication> waiting;
    for (const Club* club : clubs.Of(user, Role::kManager)) {
      for (const auto& application : club->applications) waiting.push_back({club, application});
    }
    // Each club's list is already sorted, but joined end to end they are not; this merges them by
    // time.
    std::ranges::stable_sort(waiting, std::greater(),
                             [](const auto& entry) { return entry.application.sentAt; });
    return waiting;
  }

  // Asks for room for one more: at level 1, with its limit of 50, a club of 49 has space and one
  // of 50 has not.
  static bool HasSpace(const Club& club) { return club.members.size() < club.Limits().members; }
  static void RequireSpace(const Club& club) { Require(HasSpace(club), "俱乐部人数已满"); }

  Inbox& inbox;
};

const RegisterTopic<ClubJoining> registration;

}  // namespace
}  // namespace practice
