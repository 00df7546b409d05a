/*
 * Fills the rows of the club lists, one reply object for each row. SetData reads the fields with
 * TextOr and hands them to SetInfo, which writes the texts and ties the row's tap or button to
 * that club. ClubItem opens the club's screen directly, while HotClubItem sends a join request
 * whose reply only shows a message.
 */
#include "clubs/club_manager.h"
#include "clubs/club_role.h"
#include "clubs/club_row.h"
#include "clubs/main/club_panel.h"
#include "clubs/tags/club_tag_display.h"
#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/base/numbers.h"
#include "engine/template/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

// What the rows of own and of hot clubs have in common.
class ClubSummaryRow : public ClubRow {
 protected:
  // The picture, name, member count and tags use child names that the prefabs of both row kinds
  // must share.
  void ShowSummary(std::string_view url, std::string_view name, std::string_view member,
                   std::string_view tag) {
    LoadPicture("ClubHead", url);
    Write("ClubName", name);
    Write("ClubMemberCount", member);
    ClubTagDisplay::Apply(tag, Child("ClubTag"), Child("ClubTag2"), Child("ClubTag3"));
  }
};

// A club that the user owns or has joined. A tap opens it.
class ClubItem : public ClubSummaryRow {
  void SetData(const Reply& club) override {
    SetInfo(club.TextOr("url"), club.TextOr("clubName"), club.TextOr("memberCount"),
            club.TextOr("deskCount"), club.TextOr("tag"), club.TextOr("clubId"),
            club.TextOr("isHost"));
  }

  void SetInfo(std::string_view url, const std::string& name, std::string_view member,
               std::string_view desk, std::string_view tag, const std::string& clubID,
               std::string_view isHost) {
    ShowSummary(url, name, member, tag);
    Write("ClubId", "ID:" + clubID);
    Write("ClubDeskCount", desk);
    // The tap comes long after SetInfo has returned, so the closure owns copies of the id and name
    // instead of the references. Despite its name, isHost carries a role number, and text that is
    // not a number counts as kClubMember.
    OnTap("", [clubID, name, role = ParseInt(isHost).value_or(kClubMember)] {
      // The role is stored globally as well as passed to Open.
      StaticData::isHost = role;
      ClubManager::clubManager->clubPanel->Open(clubID, name, role);
    });
  }
};

// A recommended or found club, with the button that applies to join it.
class HotClubItem : public ClubSummaryRow {
  void SetData(const Reply& club) override {
    SetInfo(club.TextOr("url"), club.TextOr("clubName"), club.TextOr("memberCount"),
            club.TextOr("isJoin"), club.TextOr("tag"), club.TextOr("clubId"));
  }

  void SetInfo(std::string_view url, std::string_view name, std::string_view member,
               std::string_view isJoin, std::string_view tag, const std::string& clubID) {
    ShowSummary(url, name, member, tag);
    OnTap("JoinBtn", [clubID] { NetMngr::Send("c/joinClub", {clubID}); });
    // Any value but "1" leaves the button ready to join. For "1" the steps below turn it into a
    // label that reads "已加入" and no longer reacts to taps.
    if (isJoin != "1") return;
    Write("JoinBtn/Text", "已加入");
    Child<Button>("JoinBtn")->SetInteractable(false);
    Child<Image>("JoinBtn")->SetColor(ThemeColor("track"));
    Child<Label>("JoinBtn/Text")->SetColor(ThemeColor("text"));
  }
};

}  // namespace

QUORVEL_COMPONENT(ClubItem);
QUORVEL_COMPONENT(HotClubItem);

}  // namespace quorvel
