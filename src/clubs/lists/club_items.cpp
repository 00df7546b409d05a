#include "clubs/club_manager.h"
#include "clubs/club_role.h"
#include "clubs/club_row.h"
#include "clubs/main/club_panel.h"
#include "clubs/tags/club_tag_display.h"
#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/template/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

// What the rows of own and of hot clubs have in common.
class ClubSummaryRow : public ClubRow {
 protected:
  void ShowSummary(const Reply& club) {
    LoadPicture("ClubHead", club.TextOr("url"));
    Write("ClubName", club.TextOr("clubName"));
    Write("ClubMemberCount", club.TextOr("memberCount"));
    ClubTagDisplay::Apply(club.TextOr("tag"), Child("ClubTag"), Child("ClubTag2"),
                          Child("ClubTag3"));
  }
};

// A club that the user owns or has joined. A tap opens it.
class ClubItem : public ClubSummaryRow {
  void SetInfo(const Reply& club) override {
    ShowSummary(club);
    Write("ClubId", "ID:" + club.TextOr("clubId"));
    Write("ClubDeskCount", club.TextOr("deskCount"));
    OnTap("", [club] {
      StaticData::isHost = club.Int("isHost").value_or(kClubMember);
      ClubManager::clubManager->clubPanel->Open(club.TextOr("clubId"), club.TextOr("clubName"),
                                                StaticData::isHost);
    });
  }
};

// A recommended or found club, with the button that applies to join it.
class HotClubItem : public ClubSummaryRow {
  void SetInfo(const Reply& club) override {
    ShowSummary(club);
    OnTap("JoinBtn", [id = club.TextOr("clubId")] { NetMngr::Send("c/joinClub", {id}); });
    if (!club.Is("isJoin", "1")) return;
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
