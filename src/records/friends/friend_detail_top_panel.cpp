#include "records/friends/friend_detail_top_panel.h"

#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "hall/hall_manager.h"
#include "records/common/reply_view.h"
#include "records/friends/friend_top_panel.h"

namespace quorvel {
namespace {

constexpr Ring kRings[] = {
    {"Play/ruChiLv", "ruchiWin", "入池胜率"},
    {"Play/ruChi", "ruchi", "入池率"},
    {"Play/tanpai", "tanPai", "摊牌率"},
};

}  // namespace

QUORVEL_COMPONENT(FriendDetailTopPanel);

void FriendDetailTopPanel::OnCreate() {
  OnTap("TitleBar/Back", &BasePlane::Close);
  OnTap("delete", &FriendDetailTopPanel::AskToRemove);
}

void FriendDetailTopPanel::Open(std::string playerId) {
  id = std::move(playerId);
  HallManager::singleton->planeManager->AddTopPlane(this);
}

// Another friend's profile must not stand above the button that removes this one.
void FriendDetailTopPanel::OnAddStart() {
  if (std::exchange(shownId, id) != id) SetFriendData({});
}

void FriendDetailTopPanel::OnAddComplete() { NetMngr::Send("g/QDGetFriendDetail", {id}); }

void FriendDetailTopPanel::SetFriendData(const Reply& reply) {
  const ReplyView view{node, reply};
  view.Picture("Profile/Icon", "playerURL");
  view.Text("Profile/Name/playerName", "playerName");
  view.Text("Profile/playerid", "id", "ID:");
  view.Text("Profile/signature", "signature");
  Child("Profile/Name/sex1")->SetActive(reply.Is("sex", "1"));
  Child("Profile/Name/sex0")->SetActive(!reply.IsNull() && !reply.Is("sex", "1"));
  view.Text("Play/totalCount", "count", "总局数:");
  view.Text("Play/totalShou", "shoucount", "总手数:");
  view.Rings(kRings);
}

void FriendDetailTopPanel::AskToRemove() {
  PopupCommon::Confirm("确定删除好友吗?", this,
                       [playerId = id] { NetMngr::Send("g/QDDeleteFriend", {playerId}); });
}

void FriendDetailTopPanel::DeleteFriendFinished(const Reply& reply) {
  PopupCommon::ShowReply(reply);
  Close();
  HallManager::singleton->friendTopPanel->Reload();
}

}  // namespace quorvel
