// Whose turn it is, the plain moves, and the countdown.

#include <algorithm>
#include <numbers>
#include <utility>

#include "core/shell/popups/popup_common.h"
#include "core/shell/sound/sound_manager.h"
#include "core/shell/static_data.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "table/actions/bet_request.h"
#include "table/actions/my_controller.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/routes/message_manager_game.h"
#include "table/seats/play_info.h"

namespace quorvel {
namespace {

constexpr int kWarningSeconds = 5;

void SendFold() { NetMngr::Send("g/VMFold"); }

}  // namespace

void MyController::WireMoves() {
  kanpaibtn = Child<Button>("myturn/kanpai");
  genzhubtn = Child<Button>("myturn/genzhu");
  qipaichild = Child<Image>("myturn/qipai/qipai");
  countdownArc = Child<Image>("myturn/qipai/Arc");
  qipaiText = Child<Label>("myturn/qipai/Text");

  OnTap("myturn/qipai", &MyController::Fold);
  OnTap("myturn/kanpai", [] { NetMngr::Send("g/VMCheck"); });
  OnTap("myturn/genzhu", [this] { SendBet(BetKind::Call, genzhuMoney); });
  OnTap("myturn/quanxia", [] { SendBet(BetKind::AllIn, "-1"); });
  OnTap("myturn/time", [] {
    NetMngr::Send("g/VMAddColdTime", {std::to_string(GameManager::GetSingleton()->everyDelayTime)});
  });
}

void MyController::OnSomeOneTurn(const Reply& push) {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  const int number = GameManager::netTolocal(push.RequireInt("netID"));
  const Ref<PlayInfo> seat = screen->Seat(number);
  if (!seat) return;

  CloseFoldQuestion();
  isNeedConfirm = false;
  if (const Ref<PlayInfo> last = screen->Seat(preSomeOneIndex)) last->Daojishi_Stop();
  preSomeOneIndex = number;
  AddDelayTime(push.Int("qipaiTime").value_or(0));

  const Ref<PlayInfo> own = screen->OwnSeat();
  if (own) {
    seat->setModel(false);
    own->showHeadImage(seat != own);
  }
  if (seat == own) return BeginOwnTurn(push);
  startRunTime = false;
  mytrunTransform->SetActive(false);
  seat->Daojishi_Start(timeQipai);
}

void MyController::BeginOwnTurn(const Reply& push) {
  SoundManager::Play("Audio/turn");
  mytrunTransform->SetActive(true);
  nomytrunTransform->SetActive(false);
  timeQipaiOneStep = 0;
  startRunTime = true;

  isAllInOnly = push.Is("showAllin", "1");
  Child("myturn/quanxia")->SetActive(isAllInOnly);
  OfferCheckOrCall(push.TextOr("genzhu", "0"));
  TakeRaiseLimits(push);
}

void MyController::OfferCheckOrCall(const std::string& toCall) {
  const bool isFree = toCall == "0";
  isNeedConfirm = isFree;
  kanpaibtn->SetActive(isFree);
  genzhubtn->SetActive(!isFree);
  kanpaibtn->SetInteractable(!isAllInOnly);
  genzhubtn->SetInteractable(!isAllInOnly);
  if (isFree) return;
  genzhuMoney = toCall;
  genzhubtn->Child<Label>("Text")->SetText(toCall);
}

void MyController::Fold() {
  if (!isNeedConfirm) return SendFold();
  const auto foldInThisTurn = [this, turn = turnsEnded] {
    if (turn == turnsEnded && MessageManagerGame::IsGameUiReady()) SendFold();
  };
  foldQuestion = PopupCommon::Confirm("当前可免费看牌，确定弃牌吗？", this, foldInThisTurn);
}

void MyController::CloseFoldQuestion() {
  ++turnsEnded;
  PopupCommon::CloseIfShowing(std::exchange(foldQuestion, 0));
}

void MyController::AddDelayTime(int seconds) {
  temponeStep = std::max(seconds, 0);
  timeQipai = static_cast<float>(temponeStep);
  timeQipaiStep = 0;
  timeQipaiShown = 0;
}

void MyController::OnFrame() {
  if (!startRunTime) return;
  timeQipaiStep += Clock::Delta();
  timeQipaiOneStep += Clock::Delta();
  qipaiText->SetText(std::to_string(temponeStep));
  if (timeQipaiOneStep >= 1) CountSecond();

  const float perPixel = SecondsPerPixel();
  if (!Stage::Get().IsEcho() || timeQipaiStep - timeQipaiShown >= perPixel) {
    const float left = timeQipai > 0 ? (timeQipai - timeQipaiStep) / timeQipai : 0;
    qipaichild->SetFillAmount(left);
    countdownArc->SetFillAmount(left);
    timeQipaiShown = timeQipaiStep;
  }
  WakeIn(std::max(std::min(1 - timeQipaiOneStep, timeQipaiShown + perPixel - timeQipaiStep), 0.0f));
}

float MyController::SecondsPerPixel() const {
  const float rimPixels =
      std::numbers::pi_v<float> * countdownArc->node->Width() * Engine::Get().PixelScale();
  return rimPixels > 0 ? timeQipai / rimPixels : 0;
}

// Nothing is sent at the end: the server moves for a player who has run out of time.
void MyController::CountSecond() {
  timeQipaiOneStep = 0;
  if (--temponeStep > kWarningSeconds) return;
  if (StaticData::isVibrate) Platform::Vibrator().Vibrate();
  if (StaticData::isMusic) ads.Play("Audio/time_warning");
  if (temponeStep <= 0) startRunTime = false;
}

}  // namespace quorvel
