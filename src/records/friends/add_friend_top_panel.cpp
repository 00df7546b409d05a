#include "records/friends/add_friend_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "hall/hall_manager.h"
#include "records/common/reply_view.h"
#include "records/friends/add_friend_info_top_panel.h"

namespace quorvel {
namespace {

// One player that the search found.
class AddFriendTopPanelItem : public Component {
 public:
  static constexpr const char* kTemplate = "records/friends/add_friend_item";

  void SetData(const Reply& player) {
    id = player.TextOr("playerID");
    isFriend = player.Is("isFriend", "1");
    const ReplyView view{node, player};
    view.Picture("Icon", "playerURL");
    view.Text("Name", "playerName");
  }

 private:
  void OnCreate() override { OnTap("Add", &AddFriendTopPanelItem::AskToAdd); }

  void AskToAdd() {
    if (isFriend) return PopupCommon::Show("该玩家已经是好友,请勿重复添加!");
    HallManager::singleton->addFriendInfoTopPanel->Open(id);
  }

  std::string id;
  bool isFriend = false;
};

}  // namespace

QUORVEL_COMPONENT(AddFriendTopPanel);

void AddFriendTopPanel::OnCreate() {
  OnTap("TitleBar/Back", &BasePlane::Close);
  Child<InputField>("Search")->onEndEdit.Connect(this, [](const std::string& text) {
    if (!text.empty()) NetMngr::Send("g/QDSearchPlayer", {"2", text});
  });
}

void AddFriendTopPanel::SetData(const Reply& reply) { RefreshList(reply.ListOrEmpty("friends")); }

void AddFriendTopPanel::RefreshList(const std::vector<Reply>& players) {
  const Ref<Node> parent = Child<ScrollView>("Results")->Content();
  parent->DestroyChildren();
  for (const Reply& player : players) AddItem<AddFriendTopPanelItem>(parent, player);
  Child("Hint")->SetActive(false);
  Child("Empty")->SetActive(players.empty());
}

}  // namespace quorvel
