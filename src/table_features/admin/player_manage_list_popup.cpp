#include "table_features/admin/player_manage_list_popup.h"

#include "core/net/net_mngr.h"
#include "device/pictures/show_picture.h"
#include "engine/template/template.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table_features/admin/player_info_popup.h"
#include "table_features/admin/player_manage_popup.h"

namespace quorvel {
namespace {

// One user's row.
class playerItem : public Component {
 public:
  void SetData(const Reply& user) {
    id = user.TextOr("userId");
    noSit = user.Int("forbidSit") == 1;
    noJoinRoom = user.Int("forbidEntry") == 1;
    Child<Label>("name")->SetText(user.TextOr("nickName"));
    Child<Label>("State")->SetText(PlayerStateText(user.Is("status", "1")));
    Light("noSit", noSit);
    Light("noJoinRoom", noJoinRoom);
    ShowPicture(Child<SpriteGraphic>("PlayerHead"), user.TextOr("headUrl"));
  }

 private:
  void OnCreate() override { OnTap("manageBtn", &playerItem::Manage); }

  void Light(std::string_view flag, bool on) {
    Child<Button>(flag)->SetInteractable(on);
    Child<Image>(flag)->SetColor(ThemeColor(on ? "red" : "track"));
  }

  void Manage() {
    const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
    screen->playerManageListPopup->Close();
    screen->playerManagePopup->ShowView(noSit, noJoinRoom, id);
  }

  std::string id;
  bool noSit = false;
  bool noJoinRoom = false;
};

}  // namespace

QUORVEL_COMPONENT(PlayerManageListPopup);

void PlayerManageListPopup::OnCreate() { OnTap("CloseBtn", &PlayerManageListPopup::Close); }

void PlayerManageListPopup::ShowView(Callback<> onComplete) {
  NetMngr::Send("g/getRoomUserList");
  BasePopup::ShowView(std::move(onComplete));
}

void PlayerManageListPopup::SetData(const Reply& reply) {
  const Ref<Node> rows = Child("Scroll View/Viewport/Content");
  rows->DestroyChildren();
  for (const Reply& user : reply.ListOrEmpty("userList")) {
    Instantiate("table_features/admin/player_item", rows)->Add<playerItem>()->SetData(user);
    GameUIManager::GetSingleton()->playerInfoPopup->TakeFlags(user);
  }
  Child("Empty")->SetActive(rows->ChildCount() == 0);
}

}  // namespace quorvel
