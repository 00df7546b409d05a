#include "records/friends/add_friend_info_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/strings.h"
#include "engine/ui/input_field.h"
#include "hall/hall_manager.h"

namespace quorvel {

QUORVEL_COMPONENT(AddFriendInfoTopPanel);

void AddFriendInfoTopPanel::OnCreate() {
  const Ref<InputField> sendInfo = Child<InputField>("sendInfo");
  sendInfo->onChanged.Connect(this, [this](const std::string& text) {
    Child<Label>("count")->SetText(std::to_string(TextLength(text)) + "/20");
  });
  OnTap("Send", [this, sendInfo] { NetMngr::Send("g/QDAddFriend", {id, sendInfo->Text()}); });
  OnTap("TitleBar/Back", &BasePlane::Close);
}

void AddFriendInfoTopPanel::Open(std::string playerId) {
  id = std::move(playerId);
  HallManager::singleton->planeManager->AddTopPlane(this);
}

void AddFriendInfoTopPanel::AddFriendFinished(const Reply& reply) {
  PopupCommon::ShowReply(reply);
  Close();
}

}  // namespace quorvel
