/*
 * Serves the club routes that read or change one club's announcements, welcome text, switches and
 * level. The constructor binds each route to a handler, which names the role it needs to
 * clubs.For, validates the arguments, edits the Club in place and replies. A failed Require or
 * argument read leaves the handler by exception, so the order of steps decides what a refused
 * request has already changed. The topic keeps no data of its own.
 */
#include "practice_server/clubs/clubs.h"
#include "practice_server/messages/inbox.h"

namespace practice {
namespace {

// What owners and managers set: announcements, the welcome text, the switches and the level.
class ClubSettings : public ClubTopic {
 public:
  explicit ClubSettings(World& world) : ClubTopic(world) {
    On("c/getGongGao", &ClubSettings::ListAnnouncements);
    On("c/setGongGao", &ClubSettings::Announce);
    On("c/delGongGao", &ClubSettings::ClearAnnouncements);
    On("c/getWelcome", &ClubSettings::TellWelcome);
    On("c/setWelcomeWord", &ClubSettings::SetWelcome);
    On("c/getCoinContent", &ClubSettings::TellSwitch<&Club::givesGold>);
    On("c/setSendCoin", &ClubSettings::SetSwitch<&Club::givesGold>);
    On("c/getDiamondContent", &ClubSettings::TellSwitch<&Club::givesDiamonds>);
    On("c/setSendDiamond", &ClubSettings::SetSwitch<&Club::givesDiamonds>);
    On("c/setRefuseAndSelf", &ClubSettings::SetQuietAndPrivate);
    On("c/getUpdateCost", &ClubSettings::TellUpgrades);
    On("c/updateClub", &ClubSettings::Upgrade);
  }

 private:
  // Without any the key is left out: only then does the client show its placeholder.
  void ListAnnouncements(Request& request) {
    const Club& club = clubs.For(request, Role::kMember);
    Json values = Json::object();
    for (const Notice& notice : club.announcements) {
      // The first lookup creates the key with a null value, and push_back turns null into an
      // array, so the key appears only once the loop meets a notice.
      values["GongGaoList"].push_back({{"id", notice.id},
                                       {"title", notice.title},
                                       {"time", ShortDateText(notice.postedAt)},
                                       {"iconUrl", club.profile.icon}});
    }
    request.Reply(values);
  }

  void Announce(Request& request) {
    Club& club = clubs.For(request, Role::kManager);
    const std::string title = Trim(request.Text(1));
    const std::string content = Trim(request.Text(2));
    Require(!title.empty(), "请输入公告标题");
    // Measured after trimming and in UTF-16 units: 12 emoji of two units each fill the title's 24.
    // The content may be empty, the title may not.
    Require(TextLength(title) <= 24 && TextLength(content) <= 100, "超出字数限制");
    clubs.Announce(club, title, content, world.clock.Now());
    request.Reply({{"message", "公告发布成功"}});
    for (const ClubMember& member : club.members) {
      // The sender already has the reply, and a muted member gets no push although the
      // announcement is stored for the whole club.
      if (member.muted || member.user == &request.Sender()) continue;
      world.Get<Inbox>().PushCounters(*member.user, Alert::kNotice);
    }
  }

  void ClearAnnouncements(Request& request) {
    clubs.For(request, Role::kManager).announcements.clear();
    request.Reply({{"message", "公告已清除"}});
  }

  void TellWelcome(Request& request) {
    request.Reply({{"welcome", clubs.For(request, Role::kManager).welcome}});
  }

  void SetWelcome(Request& request) {
    Club& club = clubs.For(request, Role::kManager);
    const std::string welcome = request.Text(1);
    Require(TextLength(welcome) <= 50, "超出字数限制");
    // Whatever can refuse the arguments runs before the first assignment is made, so a refusal
    // keeps the old switch and the old text together. Unlike an announcement, the text is not
    // trimmed.
    club.welcomes = request.Switch(2);
    club.welcome = welcome;
    request.Reply({{"message", "欢迎语已保存"}});
  }

  // The detail screen asks for both switches whatever the viewer's role.
  template <bool Club::*isOn>
  void TellSwitch(Request& request) {
    request.Reply({{"isSend", Flag(clubs.For(request, Role::kMember).*isOn)}});
  }

  template <bool Club::*isOn>
  void SetSwitch(Request& request) {
    // The right side of an assignment is evaluated first, so a value other than 0 or 1 is refused
    // before clubs.For runs.
    clubs.For(request, Role::kManager).*isOn = request.Switch(1);
    request.Reply({{"message", "设置成功"}});
  }

  void SetQuietAndPrivate(Request& request) {
    Club& club = clubs.For(request, Role::kManager);
    // Held in a local so that both switches are parsed before either is stored. The first concerns
    // the sender's own membership, the second the whole club.
    const bool muted = request.Switch(1);
    club.isPrivate = request.Switch(2);
    club.GetMember(request.Sender()).muted = muted;
    request.Reply({{"message", "设置成功"}});
  }

  void TellUpgrades(Request& request) {
    const Club& club = clubs.For(request, Role::kManager);
    Json tiers = Json::array();
    // Entry n - 1 describes level n, so skipping the first leaves levels 2 and up, the same range
    // that Upgrade accepts.
    for (const ClubLevel& level : std::span(kClubLevels).subspan(1)) {
      tiers.push_back({{"cost", std::to_string(level.cost)},
                       {"maxPerson", std::to_string(level.members)},
                       {"manager", std::to_string(level.managers)}});
    }
    const size_t managers = club.WithRole(Role::kManager).size();
    request.Reply({{"url", club.profile.icon},
                   {"name", club.profile.name},
                   {"currentPerson", club.MemberCountText()},
                   {"currentManager", fmt::format("{}/{}", managers, club.Limits().managers)},
                   {"level", std::to_string(club.level)},
                   {"config", tiers}});
  }

  void Upgrade(Request& request) {
    Club& club = clubs.For(request, Role::kManager);
    const int level = request.Int(1, 2, kClubLevels.size());
    // Levels may be skipped, and only the target is charged: going from 1 to 3 costs
    // kClubLevels[2].cost, with nothing added for level 2.
    Require(level > club.level, "俱乐部已达到该等级");
    // Payment comes before the new level is stored, so an exception from it leaves the level as it
    // was.
    request.Sender().PayDiamonds(kClubLevels[level - 1].cost);
    club.level = level;
    request.Reply({{"message", "升级成功"}});
  }
};

const RegisterTopic<ClubSettings> registration;

}  // namespace
}  // namespace practice
