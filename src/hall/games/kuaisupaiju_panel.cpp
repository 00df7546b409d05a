#include "hall/games/kuaisupaiju_panel.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "engine/ui/input_field.h"
#include "hall/create/create_game_popup.h"
#include "hall/hall_manager.h"

namespace quorvel {

QUORVEL_COMPONENT(KuaisupaijuPanel);

void KuaisupaijuPanel::OnCreate() {
  inputField = Child<InputField>("InputField");
  inputField->SetDigitsOnly(true);
  inputField->SetLimit(StaticData::RoomIdMaxDigits);
  OnTap("Button1", &KuaisupaijuPanel::onJoinPaiJu);
  OnTap("Button2",
        [] { HallManager::singleton->createGamePopup->ShowView(CreateGamePopup::kOwnTable); });
  // Each sample opens the form on its own game.
  for (const PokerGame game : {PokerGame::Holdem, PokerGame::Omaha, PokerGame::ShortDeck}) {
    OnTap(fmt::format("CreateCard/Games/Game{}", static_cast<int>(game)), [game] {
      HallManager::singleton->createGamePopup->ShowView(CreateGamePopup::kOwnTable, game);
    });
  }
}

// After the repair pass, which aligns every input to the left.
void KuaisupaijuPanel::SetupRoomIdInput() {
  InputField::CaretStyle caret = inputField->GetCaretStyle();
  caret.width = 3;
  inputField->SetCaretStyle(caret);
  for (const Ref<Label>& label : {inputField->TextLabel(), inputField->Placeholder()}) {
    label->SetAlign(Align::Center);
  }
}

void KuaisupaijuPanel::onJoinPaiJu() {
  if (inputField->Text().empty()) return PopupCommon::Show("请输入牌局 ID");
  NetMngr::Send("g/VMDesktopPlayerEnterRequest", {inputField->Text()});
}

}  // namespace quorvel
