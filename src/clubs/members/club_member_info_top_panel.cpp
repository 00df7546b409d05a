/*
 * Shows one member's figures and, where the opener allows it, lets the viewer remove that member.
 * Opening stores the id and empties the panel, the request leaves once the plane has been added,
 * and the reply fills labels and rate rings. Removal needs a confirmation and then only sends a
 * request; closing the panel is left to that request's reply handler.
 */
#include "clubs/members/club_member_info_top_panel.h"

#include "clubs/club_manager.h"
#include "core/net/net_mngr.h"
#include "device/pictures/show_picture.h"
#include "uikit/widgets/data_icon.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubMemberInfoTopPanel);

void ClubMemberInfoTopPanel::OnCreate() {
  rings = node->GetAllInChildren<DataIcon>();
  OnTap("KickBtn", &ClubMemberInfoTopPanel::AskToRemove);
  OnTap("TitleBar/Back", &ClubMemberInfoTopPanel::Close);
}

void ClubMemberInfoTopPanel::Open(std::string memberId, bool mayRemove) {
  id = std::move(memberId);
  Child("KickBtn")->SetActive(mayRemove);
  // Emptied before the plane opens, so the figures of the member viewed before don't show while
  // the reply is on its way.
  Blank();
  ClubManager::Open(this);
}

void ClubMemberInfoTopPanel::Blank() {
  ClearPicture(Child<SpriteGraphic>("Profile/Head"));
  for (const char* label :
       {"Profile/Name", "Profile/Id/Text", "Profile/Tip", "Figures/Games", "Figures/Hands"}) {
    Child<Label>(label)->SetText("");
  }
  Child("Profile/Id/Male")->SetActive(false);
  Child("Profile/Id/Female")->SetActive(false);
  for (const Ref<DataIcon>& ring : rings) ring->Reset();
}

void ClubMemberInfoTopPanel::OnAddComplete() {
  NetMngr::Send("c/memberInfo", {id, ClubManager::CurrentClubId()});
}

// The managers' list is requested again after each closing, whether or not anyone was removed.
void ClubMemberInfoTopPanel::OnRemoveComplete() { ClubManager::SendForClub("c/managerFindAll"); }

void ClubMemberInfoTopPanel::MemberInfoCallBack(const Reply& reply) {
  id = reply.Text("id");
  // Blanking switched both sex icons off, so at most one is lit below, and none when the reply has
  // no "sex".
  Blank();
  ShowPicture(Child<SpriteGraphic>("Profile/Head"), reply.TextOr("headUrl"));
  Child<Label>("Profile/Id/Text")->SetText("ID:" + id);
  if (reply.Has("sex"))
    Child(reply.Is("sex", "1") ? "Profile/Id/Male" : "Profile/Id/Female")->SetActive(true);
  Child<Label>("Profile/Name")->SetText("昵称:" + reply.TextOr("memberName"));
  Child<Label>("Profile/Tip")->SetText(reply.TextOr("tip"));
  Child<Label>("Figures/Games")->SetText("总局数:" + reply.TextOr("totalCount"));
  Child<Label>("Figures/Hands")->SetText("总手数:" + reply.TextOr("zongshoushu"));

  const auto showRate = [&](const char* ring, const char* key, const char* caption) {
    // A rate that yields no number is shown as 0.
    Child<DataIcon>(ring)->SetData(rings, static_cast<float>(reply.Number(key).value_or(0)),
                                   caption);
  };
  showRate("Figures/Entry", "ruchilv", "入池率");
  showRate("Figures/Win", "ruchishenglv", "入池胜率");
  showRate("Figures/Showdown", "tanpailv", "摊牌率");
}

void ClubMemberInfoTopPanel::AskToRemove() {
  ClubManager::Confirm("确定踢出俱乐部？", this, [this] {
    NetMngr::Send("c/delMember", {id, ClubManager::CurrentClubId()});
  });
}

}  // namespace quorvel
