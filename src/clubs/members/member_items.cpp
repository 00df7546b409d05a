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

// What the rows of both member lists have in common.
class MemberRow : public ClubRow {
 protected:
  // The name as a row shows it.
  static std::string SetName(const std::string& name) {
    return TextLength(name) < 9 ? name : CutText(name, 6) + "..";
  }

  void ShowMember(std::string_view url, std::string_view memberId, const std::string& name,
                  std::string_view isHost) {
    id = memberId;
    LoadPicture("headMask", url);
    Write("Name/memberName", SetName(name));
    const ClubRole role = ParseClubRole(isHost);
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
  void SetData(const Reply& member) override {
    SetInfo(member.TextOr("headUrl"), member.TextOr("id"), member.TextOr("memberName"),
            member.TextOr("isHost"), member.TextOr("totalGame"), member.TextOr("activeTime"));
  }

  void SetInfo(std::string_view url, std::string_view memberId, const std::string& name,
               std::string_view isHost, std::string_view totalCount, std::string_view active) {
    ShowMember(url, memberId, name, isHost);
    Write("totalGame", totalCount);
    Write("activeTime", active);
    OnTap("", [this] { OpenStatistics(true); });
  }
};

// A member in the plain list. Its tap keeps the purpose that the list had when it was filled.
class MemberItem2 : public MemberRow {
  void SetData(const Reply& member) override {
    SetInfo(member.TextOr("headUrl"), member.TextOr("id"), member.TextOr("memberName"),
            member.TextOr("isHost"));
  }

  void SetInfo(std::string_view url, std::string_view memberId, const std::string& name,
               std::string_view isHost) {
    ShowMember(url, memberId, name, isHost);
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
  void SetData(const Reply& manager) override {
    SetInfo(manager.TextOr("headUrl"), manager.TextOr("id"), manager.TextOr("name"));
  }

  void SetInfo(std::string_view url, const std::string& id, std::string_view name) {
    LoadPicture("Mask", url);
    Write("managerName", name);
    // The question belongs to the root, since a refresh may replace this row while it is asked.
    OnTap("", [id] {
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
