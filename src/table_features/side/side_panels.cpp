// The table root's share of the side screens: settings, sharing, the side menu, hand rankings and
// the card picker.
#include "table/game_ui_manager.h"
#include "table_features/preferences/room_set_popup.h"
#include "table_features/share/game_share_popup.h"
#include "table_features/side/card_type_introduce_popup.h"
#include "table_features/side/other_panel.h"
#include "table_features/side/select_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(CardTypeIntroducePopup);

void GameUIManager::FindSidePanels() {
  roomSetPopup = Child<RoomSetPopup>("RoomSetPopup");
  gameSharePopup = Child<GameSharePopup>("GameSharePopup");
  otherPanel = containerTop->Child<OtherPanel>("OtherPanel");
  cardTypeIntroducePopup = Child<CardTypeIntroducePopup>("CardTypeIntroducePopup");
  selectPanel = Child<SelectPanel>("SelectPanel");
}

}  // namespace quorvel
