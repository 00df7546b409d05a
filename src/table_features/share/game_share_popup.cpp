#include "table_features/share/game_share_popup.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "device/pictures/game_tools.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table_features/share/invitation.h"
#include "uikit/style/shown_text.h"

namespace quorvel {

QUORVEL_COMPONENT(GameSharePopup);

void GameSharePopup::OnCreate() {
  isShowMask = false;
  qrImage = Child<Image>("Image");
  OnTap("Back", &GameSharePopup::Close);
  for (const char* button : {"SaveBtn", "ShareBtn"}) {
    OnTap(button, [] { GameTools::CaptureScreenshot(); });
  }
}

void GameSharePopup::ShowView(Callback<> onComplete) {
  NetMngr::TrySend("g/QDGetShareConfig");
  BasePopup::ShowView(std::move(onComplete));
  ShowRoom();
  ShowQr();
}

void GameSharePopup::ShowRoom() {
  const GameUIManager& screen = *GameUIManager::GetSingleton();
  const std::string& seats = screen.strplayercount;
  Child<Label>("Info/Text_name")->SetText(TextShownOn(screen.club));
  Child<Label>("Info/Text_Id")->SetText(TextShownOn(screen.playerName));
  Child<Label>("Info/Text_chouma")->SetText(TextShownOn(screen.chouma));
  Child<Label>("Info/Text_renshu")->SetText(seats.empty() ? "0" : seats);
  Child<Label>("Info/Text_time")->SetText(TextShownOn(screen.time));
}

void GameSharePopup::ShowQr() {
  const bool enabled = StaticData::shareQrEnabled != "0";
  qrImage->SetActive(enabled);
  Child("Logo")->SetActive(!enabled);
  Child<Label>("Hint")->SetText(enabled ? "扫描二维码，或输入房间号加入" : "输入房间号即可加入");
  if (!enabled) return;
  download.Stop();
  download = GameTools::GetTextureFromNet(this, QrPictureUrl(BuildSharePayloadFromConfig()),
                                          [this](const Sprite& picture) { OnQrLoaded(picture); });
}

void GameSharePopup::OnQrLoaded(const Sprite& picture) {
  qrImage->SetSprite(picture);
  qrImage->SetColor(kWhite);
}

std::string GameSharePopup::BuildSharePayloadFromConfig() {
  const GameUIManager& screen = *GameUIManager::GetSingleton();
  const std::string number =
      ReplaceAll(ReplaceAll(TextShownOn(screen.playerName), "(", ""), ")", "");
  return InvitationLink({Trim(number), TextShownOn(screen.club), TextShownOn(screen.chouma)});
}

}  // namespace quorvel
