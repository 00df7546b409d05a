// The controls that lie on the table screen itself.

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "table/actions/my_controller.h"
#include "table/buy_in/approval_wait.h"
#include "table/buy_in/myjifeipai.h"
#include "table/game_ui_manager.h"
#include "table/shell/controlbtns.h"
#include "table/shell/now_record_panel.h"
#include "table/shell/popup_topleft_panel.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr int kOfferFontSize = 22;

}  // namespace

void GameUIManager::FindControls() {
  _myController = Child<MyController>("mycontrol");
  delayMoney = Child<Label>("mycontrol/myturn/Text");
  _mjifenpai = Child<myjifeipai>("jifeipai");
  DairuTime = Child<ApprovalWait>("DaiRuTime");
  controlbtns = Child<Controlbtns>("Controlbtns");
  ptopleftpanel = Child<PopupTopleftPanel>("LeftTopPopupup");
  nowRecordPanel = containerTop->Child<NowRecordPanel>("NowRecordPanel");
  backGameTrans = Child("outofGame");
  btndashang = Child<Button>("dashang");

  OnTap("bg1", &GameUIManager::OnClickBackground);
  OnTap("outofGame/back", &GameUIManager::OnClickBackToGame);
  OnTap("dashang", &GameUIManager::OnClickLeftPublicCards);
}

void GameUIManager::OnClickBackground() {
  ptopleftpanel->SetActive(false);
  if (_myController->IsSliderOpen()) _myController->setAddCancel();
}

void GameUIManager::OnClickBackToGame() {
  if (isTuoGuan) {
    NetMngr::Send("g/tuoGuan", {false});
  } else {
    NetMngr::Send("g/VMDesktopPlayerReturnRequest");
  }
}

void GameUIManager::LeftPanel() {
  // Dragging the raise slider looks just like a swipe.
  if (_myController->IsSliderOpen()) return;
  ptopleftpanel->SetActive(false);
  planeManager->AddSidePlane(nowRecordPanel, containerTop, SidePlaneDirection::LEFT,
                             NowRecordPanel::kWidth);
}

void GameUIManager::showDashang(std::string_view cost) {
  leftPublicCardsCost = IsBlank(cost) ? "1" : Trim(cost);
  UiTextCompat::RestyleRoundRectButton(btndashang, "看公牌 · " + leftPublicCardsCost + "钻",
                                       UiTextCompat::PaixingBannerBg,
                                       UiTextCompat::PaixingBannerText, kOfferFontSize);
  btndashang->SetActive(true);
}

void GameUIManager::OnClickLeftPublicCards() {
  PopupCommon::Confirm("确定花费 " + leftPublicCardsCost + " 钻查看剩余公共牌？", this, [this] {
    NetMngr::Send("g/showLeftCards");
    btndashang->SetActive(false);
  });
}

}  // namespace quorvel
