/*
 * Serves both as the member list and as the picker for a manager, with panelType telling the two
 * apart. Opening asks for all members, and the end of an edit in the search field asks for the
 * matching ones.
 */
#include "clubs/members/club_member2_top_panel.h"

#include "clubs/club_manager.h"
#include "core/net/net_mngr.h"
#include "engine/ui/input_field.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubMember2TopPanel);

void ClubMember2TopPanel::OnCreate() {
  members.Bind(node, "clubs/members/member_item2");
  Child<InputField>("Search")->onEndEdit.Connect(this, &ClubMember2TopPanel::OnEndEdit);
  OnTap("TitleBar/Back", &ClubMember2TopPanel::Close);
}

// The type is set before the panel opens, so that it appears with the right title.
void ClubMember2TopPanel::Open(PanelType type) {
  ChangeType(type);
  ClubManager::Open(this);
}

void ClubMember2TopPanel::ChangeType(PanelType type) {
  panelType = type;
  // Every type other than kMemberList gets the title for choosing a manager.
  Child<Label>("TitleBar/Title")->SetText(type == kMemberList ? "俱乐部成员" : "选择管理员");
}

void ClubMember2TopPanel::OnAddComplete() { ClubManager::SendForClub("c/memberFindAll"); }

void ClubMember2TopPanel::OnEndEdit(const std::string& text) {
  NetMngr::Send("c/memberFind", {ClubManager::CurrentClubId(), text});
}

}  // namespace quorvel
