/*
 * Serves the routes that list, describe, found, edit and dissolve clubs. Handlers read positional
 * arguments, let Clubs::For check the sender's role where a given club is concerned, and reply
 * with rows that start from one shared summary. Founding and editing read their form through the
 * same function and check the name against every club. Checks come before changes, so a refused
 * request leaves clubs and diamonds as they were.
 */
#include "practice_server/clubs/clubs.h"
#include "practice_server/messages/inbox.h"

namespace practice {
namespace {

// Founding a club means reaching level 1, so the price is that of the first level: 200.
constexpr int kFoundingCost = kClubLevels.front().cost;
constexpr size_t kMostOwnedClubs = 10;
constexpr char kProposedTags[] = "休闲局|打得开|深筹码";

Json Summary(const Club& club) {
  return {{"clubId", club.id},
          {"url", club.profile.icon},
          {"clubName", club.profile.name},
          {"memberCount", club.MemberCountText()},
          {"tag", club.profile.tags}};
}

// The six arguments that the create and the edit form share, from `first` on.
ClubProfile ReadProfile(const Request& request, size_t first) {
  // Offsets follow the order of the fields in ClubProfile, so moving a field there would silently
  // mix up the form. Founding reads arguments 0 to 5; editing reads 1 to 6, because its argument 0
  // is the club's id. The intro is not among them and stays empty.
  const auto text = [&](size_t index) { return Trim(request.Text(first + index)); };
  ClubProfile profile{text(0), text(1), text(2), text(3), text(4), text(5)};
  Require(!profile.icon.empty(), "请选择俱乐部头像");
  Require(!profile.name.empty(), "请输入俱乐部名称");
  Require(TextLength(profile.name) <= 12, "俱乐部名称不能超过12个字");
  const size_t tags = Split(profile.tags).size();
  Require(tags >= 1 && tags <= 4, "请选择一至四个俱乐部标签");
  return profile;
}

// Finding clubs, and their life from founding to dissolution.
class ClubDirectory : public ClubTopic {
 public:
  explicit ClubDirectory(World& world) : ClubTopic(world) {
    On("c/getMyClub", &ClubDirectory::ListMine);
    On("c/getHotClub", &ClubDirectory::ListHot);
    On("c/getClub", &ClubDirectory::Search);
    On("c/getClubInfo", &ClubDirectory::Describe);
    On("c/getErWeiMa", &ClubDirectory::TellQrCode);
    On("c/getDiamondCost", &ClubDirectory::TellCost);
    On("c/setClubTag", &ClubDirectory::TellTags);
    On("c/createClub", &ClubDirectory::Create);
    On("c/fixClubInfo", &ClubDirectory::Edit);
    On("c/dissClub", &ClubDirectory::Dissolve);
  }

 private:
  void ListMine(Request& request) {
    const User& user = request.Sender();
    // Switched on, the first argument asks for clubs that the user has joined but does not own;
    // switched off, for the user's own.
    const bool wantsOwned = !request.Switch(0);
    Json rows = Json::array();
    for (Club* club : clubs.Of(user)) {
      if ((&club->Owner() == &user) != wantsOwned) continue;
      // The reference points into rows, so it must be used up before the next row is added.
      Json& row = rows.emplace_back(Summary(*club));
      row["deskCount"] = std::to_string(clubs.RoomsOf(*club).size());
      row["isHost"] = RoleCode(club->GetMember(user).role);
    }
    request.Reply({{"ClubList", rows}});
  }

  void ListHot(Request& request) { ListPublic(request, ""); }
  void Search(Request& request) { ListPublic(request, Trim(request.Text(0))); }

  void ListPublic(Request& request, const std::string& wanted) {
    std::vector<Club*> all = clubs.All();
    // Most members first. The sort is stable, so clubs of equal size stay in the order of their
    // ids that All gives.
    std::ranges::stable_sort(all, std::greater(), [](Club* club) { return club->members.size(); });
    Json rows = Json::array();
    for (Club* club : all) {
      // Private clubs are skipped before the text is compared, so not even their exact id finds
      // them. Otherwise the whole id or a match in the name will do.
      if (club->isPrivate || !(club->id == wanted || Contains(club->profile.name, wanted)))
        continue;
      rows.emplace_back(Summary(*club))["isJoin"] = Flag(club->FindMember(request.Sender()));
    }
    request.Reply({{"HotClubList", rows}});
  }

  void Describe(Request& request) {
    Club& club = clubs.For(request, Role::kMember);
    // The role and the mute flag in the reply are the viewer's own, so they differ from member to
    // member, while the other values describe the club.
    const ClubMember& viewer = club.GetMember(request.Sender());
    const auto head = [](const ClubMember& member) { return Json{{"headUrl", member.user->head}}; };
    Json values = Summary(club);
    values.update({{"clubJianJie", club.profile.intro},
                   {"clubTelegram", club.profile.telegram},
                   {"clubLine", club.profile.line},
                   {"clubWhatsapp", club.profile.whatsapp},
                   {"isRefuseMessage", Flag(viewer.muted)},
                   {"isSelf", Flag(club.isPrivate)},
                   {"isMine", RoleCode(viewer.role)},
                   {"clubMemberList", Page().Rows(club.members, head)}});
    request.Reply(values);
  }

  // The request names no club, so the code leads to the invitation page.
  void TellQrCode(Request& request) {
    // The address becomes the value of the data parameter, so it is escaped lest its own special
    // characters be read as part of the outer address.
    const std::string invitation = EscapeUrl(world.web.Url("/invite"));
    request.Reply({{"ImgUrl", world.web.Url("/v1/create-qr-code/?size=280x280&margin=8&data=" +
                                            invitation)}});
  }

  void TellCost(Request& request) {
    request.Reply({{"DiamondCost", std::to_string(kFoundingCost)}});
  }

  // Despite its name the route only reads: proposals for a new club, or a club's own tags.
  void TellTags(Request& request) {
    const bool editing = request.Switch(1);
    const std::string tags =
        editing ? clubs.For(request, Role::kManager).profile.tags : kProposedTags;
    request.Reply({{"tagType", Flag(editing)}, {"tag", tags}});
  }

  void Create(Request& request) {
    User& user = request.Sender();
    const ClubProfile profile = ReadProfile(request, 0);
    RequireFreeName(profile.name, nullptr);
    // Counts owned clubs, not joined ones: with nine a tenth may be founded, with ten no more.
    Require(clubs.Of(user, Role::kOwner).size() < kMostOwnedClubs, "创建的俱乐部数量已达上限");
    // Paid after the checks on form, name and number, so that a refusal by one of them costs
    // nothing.
    user.PayDiamonds(kFoundingCost);
    request.Reply({{"message", "创建成功"}, {"clubId", clubs.Found(user, profile).id}});
  }

  void Edit(Request& request) {
    Club& club = clubs.For(request, Role::kManager);
    ClubProfile profile = ReadProfile(request, 1);
    // Argument 7 comes after the shared six and, unlike them, is kept untrimmed.
    profile.intro = request.Text(7);
    Require(TextLength(profile.intro) <= 200, "俱乐部简介不能超过200个字");
    // The club itself is exempt, or saving the form without a new name would be refused.
    RequireFreeName(profile.name, &club);
    clubs.Edit(club, profile);
    request.Reply({{"message", "修改成功"}});
  }

  void Dissolve(Request& request) {
    Club& club = clubs.For(request, Role::kOwner);
    // A full copy, not a reference: Dissolve destroys the club, and the messages below still need
    // its members, name and icon.
    const Club former = club;
    clubs.Dissolve(club);
    request.Reply({{"message", "俱乐部已解散"}});
    for (const ClubMember& member : former.members) {
      world.Get<Inbox>().Post(*member.user, fmt::format("俱乐部「{}」已解散", former.profile.name),
                              former.profile.icon);
    }
  }

  // Names must match exactly to clash, and private clubs count too. A null `own` exempts no club,
  // which is what founding needs.
  void RequireFreeName(const std::string& name, const Club* own) {
    for (const Club* club : clubs.All()) {
      Require(club == own || club->profile.name != name, "该俱乐部名称已被使用");
    }
  }
};

const RegisterTopic<ClubDirectory> registration;

}  // namespace
}  // namespace practice
