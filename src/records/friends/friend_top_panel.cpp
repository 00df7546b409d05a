#include "records/friends/friend_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "engine/ui/input_field.h"
#include "hall/hall_manager.h"
#include "records/friends/add_friend_top_panel.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {
namespace {

ListRow FriendRow(const Reply& player) {
  return CopyRow(ListRowType::FriendRow, player,
                 {{"URL", "playerURL"}, {"Name", "playerName"}, {"ID", "playerID"}});
}

}  // namespace

QUORVEL_COMPONENT(FriendTopPanel);

void FriendTopPanel::OnCreate() {
  BindList("List").Connect(this, &FriendTopPanel::SetFriendReflash);
  results = Child<ChatScroller>("Results");
  Child<InputField>("Search")->onEndEdit.Connect(this, &FriendTopPanel::Search);
  OnTap("TitleBar/Back", &BasePlane::Close);
  OnTap("TitleBar/addBtn",
        [this] { Navigator()->AddTopPlane(HallManager::singleton->addFriendTopPanel); });
}

void FriendTopPanel::OnRemoveComplete() {
  Child<InputField>("Search")->SetText("");
  Search("");
}

bool FriendTopPanel::AskForPage(int page) {
  return NetMngr::Send("g/QDGetFriendList", {page, showPage});
}

void FriendTopPanel::SetFriendData(const Reply& reply) { ShowPage(reply, "friends", FriendRow); }

void FriendTopPanel::Search(const std::string& text) {
  chatScroller->SetActive(text.empty());
  results->SetActive(!text.empty());
  if (text.empty()) {
    results->ClearList();
    results->Child("Empty")->SetActive(false);
  } else {
    NetMngr::Send("g/QDSearchPlayer", {"1", text});
  }
}

void FriendTopPanel::SetData(const Reply& reply) {
  if (results->IsActive()) ShowRows(results, 1, reply.ListOrEmpty("friends"), FriendRow);
}

}  // namespace quorvel
