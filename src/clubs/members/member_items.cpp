#include "clubs/club_manager.h"
#include "clubs/club_role.h"
#include "clubs/club_row.h"
#include "clubs/members/add_club_manager_tip_popup.h"
#include "clubs/members/club_member2_top_panel.h"
#include "clubs/members/club_member_info_top_panel.h"
#include "core/net/net_mngr.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

std::string ShortName(const std::string& name) {
  return TextLength(name) < 9 ? name : CutText(name, 6) + "..";
}

// What the rows of both member lists have in common.
class MemberRow : public ClubRow {
 protected:
  void ShowMember(const Reply& member) {
    id = member.TextOr("id");
    LoadPicture("headMask", member.TextOr("headUrl"));
    Write("Name/memberName", ShortName(member.TextOr("memberName")));
    const ClubRole role = ParseClubRole(member.TextOr("isHost"));
    Child("Name/IsHost")->SetActive(role == kClubOwner);
    Child("Name/IsManager")->SetActive(role == kClubManager);
  }

  void OpenStatistics(bool mayRemove) {
    ClubManager::clubManager->clubMemberInfoTopPanel->Open(id, mayRemove);
  }

  std::string id;
};

// A member as owners and managers see them.
class MemberItem : public MemberRow {
  void SetInfo(const Reply& member) override {
    ShowMember(member);
    Write("totalGame", member.TextOr("totalGame"));
    Write("activeTime", member.TextOr("activeTime"));
    OnTap("", [this] { OpenStatistics(true); });
  }
};

// A member in the plain list. Its tap keeps the purpose that the list had when it was filled.
class MemberItem2 : public MemberRow {
  void SetInfo(const Reply& member) override {
    ShowMember(member);
    const auto purpose = ClubManager::clubManager->clubMember2TopPanel->panelType;
    OnTap("", purpose == ClubMember2TopPanel::kMemberList ? &MemberItem2::MemberFindClick
                                                          : &MemberItem2::SetManager);
  }

  void MemberFindClick() { OpenStatistics(false); }

  void SetManager() {
    const Ref<AddClubManagerTipPopup> popup = ClubManager::clubManager->addClubManagerTipPopup;
    popup->ShowView();
    popup->id = id;
  }
};

// A manager. A tap offers to take the office away.
class managerItem : public ClubRow {
  void SetInfo(const Reply& manager) override {
    LoadPicture("Mask", manager.TextOr("headUrl"));
    Write("managerName", manager.TextOr("name"));
    // The question belongs to the root, since a refresh may replace this row while it is asked.
    OnTap("", [id = manager.TextOr("id")] {
      ClubManager::Confirm("是否取消管理员？", ClubManager::clubManager, [id] {
        NetMngr::Send("c/setManager", {ClubManager::CurrentClubId(), id, "0"});
      });
    });
  }
};

}  // namespace

QUORVEL_COMPONENT(MemberItem);
QUORVEL_COMPONENT(MemberItem2);
QUORVEL_COMPONENT(managerItem);

}  // namespace quorvel
