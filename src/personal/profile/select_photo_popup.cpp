#include "personal/profile/select_photo_popup.h"

#include "clubs/club_manager.h"
#include "clubs/forms/club_create_top_panel.h"
#include "clubs/forms/club_edit_top_panel.h"
#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "device/pictures/built_in_heads.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"

namespace quorvel {

QUORVEL_COMPONENT(SelectPhotoPopup);

void SelectPhotoPopup::OnCreate() {
  OnTap("cancel", &BasePlane::Close);
  OnTap("mask", &BasePlane::Close);
}

void SelectPhotoPopup::SetMode(int newMode) {
  mode = newMode;
  Child<Label>("Title")->SetText(IsClubMode() ? "选择俱乐部图标" : "选择头像");
  RebuildGridIfNeeded();
}

void SelectPhotoPopup::RebuildGridIfNeeded() {
  if (grid && builtForClub == IsClubMode()) return;
  if (grid) grid->Destroy();
  BuildHeadGrid();
}

void SelectPhotoPopup::BuildHeadGrid() {
  builtForClub = IsClubMode();
  grid = Instantiate("personal/profile/head_grid", node);
  for (int index = 1; index <= SystemHeads::kCount; ++index) {
    const Ref<Node> cell = grid->Child("Viewport/Content/h" + std::to_string(index));
    cell->Child<SpriteGraphic>("Icon")->SetSprite(builtForClub ? ClubHeads::LoadSprite(index)
                                                               : SystemHeads::LoadSprite(index));
    cell->Get<Button>()->onClick.Connect(this, [this, index] { OnPickHead(index); });
  }
}

void SelectPhotoPopup::OnPickHead(int index) {
  if (!IsClubMode()) {
    if (!NetMngr::G_NetMngr) return PopupCommon::Show("网络未就绪");
    NetMngr::Send("g/QDUpdateHead", {SystemHeads::Id(index)});
    return;
  }
  if (const Ref<ClubManager> clubs = ClubManager::clubManager) {
    if (mode == ClubCreate) clubs->clubCreateTopPanel->ApplySystemHead(index);
    if (mode == ClubEdit) clubs->clubEditTopPanel->ApplySystemHead(index);
  }
  Close();
}

}  // namespace quorvel
