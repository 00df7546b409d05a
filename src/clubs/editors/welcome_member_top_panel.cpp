#include "clubs/editors/welcome_member_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/editors/counted_input.h"
#include "core/net/net_mngr.h"
#include "engine/ui/toggle.h"

namespace quorvel {

QUORVEL_COMPONENT(WelcomeMemberTopPanel);

void WelcomeMemberTopPanel::OnCreate() {
  welcomeInput = Child<CountedInput>("Welcome");
  welcomeToggle = Child<Toggle>("Card/Row/Switch");
  OnTap("TitleBar/Back", &WelcomeMemberTopPanel::Close);
  OnTap("saveBtn", &WelcomeMemberTopPanel::Save);
}

void WelcomeMemberTopPanel::OnAddStart() {
  welcomeInput->input->SetText("");  // it may be another club's
  ClubManager::SendForClub("c/getWelcome");
}

void WelcomeMemberTopPanel::GetWelcomeCallBack(const Reply& reply) {
  welcomeInput->input->SetText(reply.TextOr("welcome"));
}

void WelcomeMemberTopPanel::Save() {
  if (!IsOnTop() || !welcomeInput->CheckLength()) return;
  NetMngr::Send("c/setWelcomeWord", {ClubManager::CurrentClubId(), welcomeInput->input->Text(),
                                     welcomeToggle->IsOn() ? "1" : "0"});
  Close();
}

}  // namespace quorvel
