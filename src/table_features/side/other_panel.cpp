#include "table_features/side/other_panel.h"

#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "device/pictures/show_picture.h"
#include "engine/ui/label.h"
#include "table/game_ui_manager.h"
#include "table_features/admin/player_manage_list_popup.h"
#include "table_features/guess/guess_record_panel.h"
#include "table_features/review/game_review_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(OtherPanel);

void OtherPanel::OnCreate() {
  v1 = Child("store")->Position();
  v2 = Child("friend")->Position();
  ArrangeEntries(false);
  OnTap("store", [this] { Choose(Entry::Shop); });
  OnTap("friend", [this] { Choose(Entry::Players); });
  OnTap("guessCard", [this] { Choose(Entry::GuessRecords); });
  OnTap("review", [this] { Choose(Entry::Review); });
  OnTap("leaveDesk", [this] {
    NetMngr::Send("g/startUpKeeySeat");
    Choose(Entry::KeepSeat);
  });
}

void OtherPanel::OnAddStart() { NetMngr::Send("g/getMyInfo"); }

void OtherPanel::GetMyInfoCallBack(const Reply& reply) {
  ShowPicture(Child<SpriteGraphic>("head/mask"), reply.TextOr("url"));
  Child<Label>("mycoin/Text")->SetText(reply.TextOr("curCoin", "--"));
  ArrangeEntries(reply.Is("isManager", "1"));
}

void OtherPanel::ArrangeEntries(bool isManager) {
  Child("friend")->SetActive(isManager);
  Child("store")->SetPosition(isManager ? v1 : v2);
}

void OtherPanel::Choose(Entry entry) {
  btnClick = entry;
  Close();
}

void OtherPanel::OnRemoveComplete() {
  const GameUIManager& screen = *GameUIManager::GetSingleton();
  switch (std::exchange(btnClick, Entry::None)) {
    case Entry::None:
    case Entry::KeepSeat:
      return;
    case Entry::Players:
      return screen.playerManageListPopup->ShowView();
    case Entry::Shop:
      screen.shopInGame->SetActive(true);
      break;
    case Entry::GuessRecords:
      screen.guessRecordPanel->Open();
      break;
    case Entry::Review:
      screen.gameReviewPanel->Open();
      break;
  }
  // Each of the three lets the swipes run again when it is hidden.
  TouchMove::SetRunning(false);
}

}  // namespace quorvel
