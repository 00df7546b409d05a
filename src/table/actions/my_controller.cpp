#include "table/actions/my_controller.h"

#include "core/net/net_mngr.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table/seats/play_info.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr int kPanelButtonFontSize = 28;

}  // namespace

QUORVEL_COMPONENT(MyController);

void MyController::OnCreate() {
  mytrunTransform = Child("myturn");
  nomytrunTransform = Child("nomyturn");
  OnTap("startgame", [] { NetMngr::Send("g/VMStartGameRequest"); });
  WireMoves();
  WireRaises();
  WirePreActions();
  RestyleTableActionButtons();
}

void MyController::OnStart() { SetDiRatio(); }

void MyController::HidePanels() {
  CloseFoldQuestion();
  startRunTime = false;
  mytrunTransform->SetActive(false);
  nomytrunTransform->SetActive(false);
}

void MyController::ResetUIButton() {
  HidePanels();
  if (const Ref<PlayInfo> own = GameUIManager::GetSingleton()->OwnSeat()) own->showHeadImage(true);
}

void MyController::startGameShow(bool shown) { Child("startgame")->SetActive(shown); }

void MyController::setTips(bool shown) { Child("tips")->SetActive(shown); }

void MyController::RestyleTableActionButtons() {
  using Ui = UiTextCompat;
  const auto withCaption = [this](const char* path, const char* caption, Color color) {
    Ui::RestyleCircleActionButton(Child<Button>(path), caption, color, Ui::TableLabel);
  };
  withCaption("myturn/kanpai", "看牌", Ui::TableAutoIdle);
  withCaption("myturn/jiazhu", "加注", Ui::TableAutoIdle);
  withCaption("myturn/quanxia", "全下", Ui::TableAutoIdle);
  withCaption("nomyturn/pass", "让或弃", Ui::TablePassIdle);
  withCaption("nomyturn/autopass", "自动让牌", Ui::TableAutoIdle);
  withCaption("nomyturn/quanxia", "全下", Ui::TableAutoIdle);

  const auto withFigure = [this](const char* path, Color color) {
    const Ref<Button> button = Child<Button>(path);
    Ui::SolidifyCircleBg(button, color);
    for (const char* label : {"Text", "Caption"})
      Ui::StyleOnDarkButton(button->Child<Label>(label));
  };
  withFigure("myturn/qipai", Ui::TablePassIdle);
  withFigure("myturn/genzhu", Ui::TableAutoIdle);
  withFigure("nomyturn/genzhu", Ui::TableAutoIdle);
  qipaichild->SetColor(ThemeColor("countdownDisc"));

  Ui::RestyleSpriteTextButton(Child<Button>("startgame"), "开始游戏", Ui::TablePassIdle,
                              Ui::TableLabel);
  for (const Ref<Node>& panel : {addtransfrom, InputjiazhuTransorm}) {
    Ui::RestyleRoundRectButton(panel->Child<Button>("Sure"), "确定", Ui::KeypadSureBg,
                               Ui::KeypadSureLabel, kPanelButtonFontSize);
  }
  for (const auto& [name, caption] : {std::pair{"Cancel", "取消"}, {"close", "关闭"}}) {
    Ui::RestyleRoundRectButton(InputjiazhuTransorm->Child<Button>(name), caption,
                               Ui::DialogCancelBg, Ui::DialogCancelLabel, kPanelButtonFontSize);
  }
}

}  // namespace quorvel
