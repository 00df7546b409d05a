// The table screen's side of the room's facts: game type, seat layout, labels and clock.
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "table/actions/my_controller.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/model/clock_text.h"
#include "table/model/game_manager.h"
#include "table/shell/controlbtns.h"
#include "table/shell/feature_panels.h"
#include "uikit/style/legacy_anim_fix.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {

void GameUIManager::FindRoomLabels() {
  chouma = Child<Label>("BgInfo/BG/Chouma/Text");
  time = Child<Label>("BgInfo/BG/Time/Text");
  club = Child<Label>("BgInfo/Club");
  playerName = Child<Label>("BgInfo/Name");
  insurance = Child<Label>("BgInfo/Insurance");
  gameTypeImage = Child<Image>("bg/Image");
  ShowGameType();

  playerHeadTrans = Child("playerHead");
  LegacyAnimFix::Prepare(playerHeadTrans);
  ChooseSeatLayout("9");
}

void GameUIManager::setRoomInfo(const Reply& room) {
  gameType = room.RequireInt("gameType");
  FeaturePanels::chooseInsuranceRules(*this);
  ShowGameType();
  Paicontrol::GetInstance()->setMyArea(gameType);

  if (room.Has("delayMoney")) {
    orignDelayMoney = room.Text("delayMoney");
    delayMoney->SetText(orignDelayMoney);
  }

  strplayercount = room.Text("roomPlaycount");
  if (room.Is("playMode", "1")) strplayercount = "9";
  isEntertainmentRoom = room.Is("playMode", "1") || Contains(room.TextOr("roomName"), "练习");
  ChooseSeatLayout(strplayercount);
  if (!roomNumSitActivePlayerTrans) {
    return LogError("[GameUI] 未找到座位布局: {}Persion", strplayercount);
  }

  ShowRoomLabels(room);
  RestartClock(room);

  const std::string prompt = room.Text("showBtnOrTips");
  if (prompt != "0" && prompt != "1" && prompt != "2") return;
  _myController->startGameShow(prompt == "0");
  _myController->setTips(prompt == "1");
}

void GameUIManager::ShowGameType() {
  UiTextCompat::ApplySprite(gameTypeImage, fmt::format("img/gametype_{}", gameType));
}

Ref<Node> GameUIManager::FindSeatLayoutByCount(std::string_view playCount) const {
  const std::string wanted = fmt::format("{}Persion", playCount);
  // Not Find: the count is the server's text, and must not act as a path.
  for (const Ref<Node>& layout : playerHeadTrans->Children()) {
    if (layout->Name() == wanted) return layout;
  }
  return playerHeadTrans->Find("9Persion");
}

void GameUIManager::ChooseSeatLayout(std::string_view playCount) {
  roomNumSitActivePlayerTrans = FindSeatLayoutByCount(playCount);
  for (const Ref<Node>& layout : playerHeadTrans->Children()) {
    layout->SetActive(layout == roomNumSitActivePlayerTrans);
  }
}

void GameUIManager::ShowRoomLabels(const Reply& room) {
  const Ref<GameManager> model = GameManager::GetSingleton();
  Child("BgInfo")->SetActive(true);
  chouma->SetText(fmt::format("{}/{}", model->roomXiaoMang, model->roomDaMang));
  time->SetText(RoomClockText(room.RequireInt("time")));
  club->SetText("[" + room.Text("roomName") + "]");

  const std::string clubName = room.Text("clubName");
  controlbtns->SetClubRoom(!clubName.empty());
  playerName->SetText("(" + (clubName.empty() ? room.Text("roomId") : clubName) + ")");
  insurance->SetText(room.Text("isInsurance") == "1" ? "保险:开启" : "保险:关闭");
}

void GameUIManager::setNewTime(const Reply& push) {
  if (push.Has("delayTime")) {
    GameManager::GetSingleton()->everyDelayTime = push.RequireInt("delayTime");
  }
  RestartClock(push);
}

void GameUIManager::RestartClock(const Reply& push) {
  cor.Stop();
  cor = StartRoutine(showTimeOnDesk(push.RequireInt("time"), push.Text("roomState") != "0"));
}

Routine GameUIManager::showTimeOnDesk(int seconds, bool countsDown) {
  if (!countsDown) time->SetText(RoomClockText(seconds));
  // Each wait ends on a frame, so whole seconds in a row would fall behind.
  for (double tick = Clock::Now() + 1; countsDown && seconds > 0; ++tick) {
    co_await Seconds(tick - Clock::Now());
    time->SetText(RoomClockText(--seconds));
  }
}

}  // namespace quorvel
