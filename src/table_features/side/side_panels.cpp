// The table root's share of the side screens: settings, sharing, the side menu, hand rankings and
// the card picker.
#include "table/game_ui_manager.h"
#include "table_features/preferences/room_set_popup.h"
#include "table_features/share/game_share_popup.h"
#include "table_features/side/card_type_introduce_popup.h"
#include "table_features/side/other_panel.h"
#include "table_features/side/select_panel.h"
#include "table_features/table_features.h"

namespace quorvel {

QUORVEL_COMPONENT(CardTypeIntroducePopup);

void FindSidePanels(GameUIManager& table) {
  table.roomSetPopup = table.Child<RoomSetPopup>("RoomSetPopup");
  table.gameSharePopup = table.Child<GameSharePopup>("GameSharePopup");
  table.otherPanel = table.containerTop->Child<OtherPanel>("OtherPanel");
  table.cardTypeIntroducePopup = table.Child<CardTypeIntroducePopup>("CardTypeIntroducePopup");
  table.selectPanel = table.Child<SelectPanel>("SelectPanel");
}

}  // namespace quorvel
