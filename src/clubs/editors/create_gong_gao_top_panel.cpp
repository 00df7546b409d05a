#include "clubs/editors/create_gong_gao_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/editors/counted_input.h"
#include "core/net/net_mngr.h"

namespace quorvel {

QUORVEL_COMPONENT(CreateGongGaoTopPanel);

void CreateGongGaoTopPanel::OnCreate() {
  titleInput = Child<CountedInput>("Heading");
  contentInput = Child<CountedInput>("Content");
  OnTap("TitleBar/Back", &CreateGongGaoTopPanel::Close);
  OnTap("saveBtn", &CreateGongGaoTopPanel::Save);
}

void CreateGongGaoTopPanel::DelText() {
  titleInput->input->SetText("");
  contentInput->input->SetText("");
}

void CreateGongGaoTopPanel::Save() {
  if (!IsOnTop() || !titleInput->CheckLength() || !contentInput->CheckLength()) return;
  NetMngr::Send("c/setGongGao", {ClubManager::CurrentClubId(), titleInput->input->Text(),
                                 contentInput->input->Text()});
  Close();
}

}  // namespace quorvel
