#include "table/seats/play_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/sound/sound_manager.h"
#include "device/pictures/show_picture.h"
#include "engine/anim/tween.h"
#include "engine/base/numbers.h"
#include "engine/template/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "table/buy_in/myjifeipai.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/seats/icon_circle.h"
#include "table/shell/feature_panels.h"
#include "uikit/style/ui_text_compat.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {
namespace {

constexpr int kNoAmount = -1;
constexpr int kFallbackBuyIn = 200;
constexpr float kWinEffectSeconds = 2;
constexpr float kWinLabelSeconds = 1;
constexpr float kWinLabelRise = 40;
// At a side seat the shown cards lie towards the felt, beside the avatar and its all-in ribbon.
// Level with the board they reach no further than its edge, and cover part of the avatar.
constexpr float kShownCardsOverlap = 6;
constexpr float kAvatarRadius = 49;
constexpr float kReachBesideBoard = 110;
// At a side seat the amount won lies where the name is. The glow turns, so it shrinks until its
// whole disc fits between the seat's middle and the screen's edge.
constexpr float kSideGlowScale = 0.65f;

int LeastBuyIn(const GameManager& model) {
  const int chips = ToInt(static_cast<double>(model.roomMinTakeMoneyRatio) * model.roomXiaoMang *
                          GameManager::kBlindsPerMultiple);
  return chips > 0 ? chips : kFallbackBuyIn;
}

// How far the cards of a row reach either way from its centre.
float HalfSpread(const Ref<Node>& row) {
  float reach = 0;
  for (const Ref<Node>& card : row->Children()) {
    reach = std::max(reach, std::abs(card->Position().x) + card->Width() / 2);
  }
  return reach;
}

}  // namespace

QUORVEL_COMPONENT(PlayInfo);

void PlayInfo::OnCreate() {
  btnsit = Child("sit");
  othersTrans = Child("others");
  cricleImage = Child<CircleImage>("others/head");
  imageBtn = Child("others/Image");
  playerName = Child<Label>("others/Name");
  gold = Child<Label>("others/Gold/Text");
  chouma = Child<Label>("others/Text");
  choumaTrans = Child("others/Chouma");
  imgmodel = Child<Image>("others/model");
  iconDaojishi = Child<IconCircle>("others/IconDaojishi");
  paixingTranstext = Child<Label>("others/paixing/Text");
  winEffectTrans = Child("others/ChoumaFX");
  winTrans = Child("others/win");
  winRest = winTrans->Position();
  OnTap("sit", &PlayInfo::sitCallback);
  OnTap("others/Image", &PlayInfo::OpenStatistics);
}

// The layout calls this before the seat's own creation.
void PlayInfo::Face(const SeatPlace& place) {
  const SeatSide side = place.side;
  const SeatArrangement parts = ArrangementFor(side);
  Child("others/Name")->SetPosition(parts.name);
  Child("others/model")->SetPosition(parts.badge);
  Child("others/D")->SetPosition(parts.dealer);
  Child("others/Chouma")->SetPosition(parts.betChips);
  Child("others/Text")->SetPosition(parts.betText);
  Child("others/paixing")->SetPosition(parts.handType);

  const bool mirrored = side == SeatSide::Right;
  Child<Label>("others/Text")->SetAlign(mirrored ? Align::Right : Align::Left);
  for (const char* backs : {"others/Pai_0", "others/Pai_1"}) {
    Child(backs)->SetPosition(parts.backs);
    Child(backs)->SetScale({mirrored ? -1.f : 1.f, 1});
  }
  const bool atTheSide = side == SeatSide::Left || mirrored;
  for (const char* shown : {"others/showPai_0", "others/showPai_1"}) {
    const float spread = HalfSpread(Child(shown));
    const float inset = !atTheSide          ? 0
                        : place.besideBoard ? kReachBesideBoard - spread
                                            : kAvatarRadius - kShownCardsOverlap + spread;
    Child(shown)->SetPosition({mirrored ? -inset : inset, 0});
  }

  Child("others/win")->SetX(atTheSide ? parts.name.x : 0);
  winRest.x = Child("others/win")->Position().x;
  Child("others/ChoumaFX")->SetScale(atTheSide ? kSideGlowScale : 1);
}

void PlayInfo::sitCallback() {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  const Ref<GameManager> model = GameManager::GetSingleton();
  if (!screen->isEntertainmentRoom && model->roomFirstGetIn)
    return screen->_mjifenpai->Open(Number());
  const int amount = screen->isEntertainmentRoom ? LeastBuyIn(*model) : kNoAmount;
  NetMngr::Send("g/VMDesktopPlayerSitdownRequest", {Number(), amount});
}

void PlayInfo::OpenStatistics() { FeaturePanels::showPlayer(userID); }

void PlayInfo::setPlayinfo(const Reply& player) {
  ChangePlayer(player.TextOr("id"));
  showHeadImage(true);
  setHeadDark(false);
  btnsit->SetActive(false);
  othersTrans->SetActive(true);
  setZhuangInfo(false);
  setLeftMoney(ChipsIn(player, "playCoin"));
  ShowPicture(cricleImage, player.Text("headURL"));
  playerName->SetText(GameManager::GetSingleton()->IsOwnSeat(Number()) ? ""
                                                                       : player.Text("playName"));
}

void PlayInfo::ChangePlayer(std::string_view nextUserID) {
  if (userID == nextUserID) return;
  userID = nextUserID;
  setTuoGuan(false);
  keepSeatCountdown.Stop();
  away = false;
  ClearPicture(cricleImage);
}

void PlayInfo::oneLeaveSeat() {
  SetActive(true);
  RestUIPlayer();
}

void PlayInfo::RestUIPlayer() {
  btnsit->SetActive(true);
  othersTrans->SetActive(false);
}

void PlayInfo::OneGameStartResetUI() {
  setAllin(false);
  SetNewChouma(0);
  setZhuangInfo(false);
  setPaixingText(false, "");
  Daojishi_Stop();
  Paicontrol::GetInstance()->zhumaPool.TakeBackAll(choumaTrans);
}

// A player who is away comes back to the newest count.
void PlayInfo::setLeftMoney(Chips chips) {
  stack = chips;
  gold->SetText(ChipsText(chips));
  gold->SetColor(kWhite);
}

void PlayInfo::SetNewChouma(Chips bet) { chouma->SetText(bet == 0 ? "" : ChipsText(bet)); }

void PlayInfo::showOperaModel(std::string_view action) {
  const Sprite badge = TryLoadSprite(fmt::format("model/{}", action));
  imgmodel->SetSprite(badge);
  setModel(true);
}

void PlayInfo::setModel(bool shown) { imgmodel->SetActive(shown && imgmodel->GetSprite()); }

void PlayInfo::setAllin(bool shown) { othersTrans->Child("allin")->SetActive(shown); }

void PlayInfo::setZhuangInfo(bool isDealer) { othersTrans->Child("D")->SetActive(isDealer); }

void PlayInfo::setTuoGuan(bool isTrustee) { othersTrans->Child("tuoguan")->SetActive(isTrustee); }

void PlayInfo::setPaixingText(bool shown, std::string_view handType) {
  setModel(false);
  paixingTranstext->SetText(handType);
  paixingTranstext->node->Parent()->SetActive(shown);
  if (shown) UiTextCompat::StylePaixingLabel(paixingTranstext);
}

void PlayInfo::showHeadImage(bool shown) {
  cricleImage->SetActive(shown);
  imageBtn->SetActive(shown);
  othersTrans->Child("base")->SetActive(shown);
}

void PlayInfo::setHeadDark(bool dark) {
  cricleImage->SetColor(dark ? ThemeColor("dimmedSeat") : kWhite);
  gold->SetColor(dark ? ThemeColor("dimmedSeat") : kWhite);
  if (!dark) return;
  for (const Ref<Image>& chip : choumaTrans->GetAllInChildren<Image>())
    chip->SetColor(ThemeColor("dimmedSeat"));
}

void PlayInfo::Daojishi_Start(float seconds) {
  iconDaojishi->time = seconds;
  iconDaojishi->Play();
}

void PlayInfo::Daojishi_Stop() { iconDaojishi->Stop(); }

void PlayInfo::KeepSeat(int seconds) {
  away = true;
  CountKeptSeat(seconds);
}

// Not a routine, which would end when a snapshot hides the seat for a moment.
void PlayInfo::CountKeptSeat(int seconds) {
  keepSeatCountdown.Stop();
  if (seconds < 0) return;
  gold->SetText(fmt::format("留座中{}s", seconds));
  keepSeatCountdown = After(1, [this, seconds] { CountKeptSeat(seconds - 1); });
}

void PlayInfo::BackToSeat() {
  keepSeatCountdown.Stop();
  if (!std::exchange(away, false)) return;
  gold->SetText(stack ? ChipsText(*stack) : "");
  gold->SetColor(kWhite);
}

void PlayInfo::SetWinScore(std::string_view score) {
  winTrans->Child<Label>("Text")->SetText(score);
}

void PlayInfo::ShowWinEffect(bool shown) {
  winEffectTrans->SetActive(shown);
  othersTrans->Child("winMark")->SetActive(shown);
}

void PlayInfo::PlayWinEffect() {
  // The winner's mark lies where the all-in mark does.
  setAllin(false);
  ShowWinEffect(true);
  tween::StopAll(winEffectTrans);
  tween::Rotate(winEffectTrans, winEffectTrans->Rotation() - 90, kWinEffectSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] { ShowWinEffect(false); });

  SoundManager::Play("Audio/win");
  winTrans->SetActive(true);
  // The amount takes the name's place while it floats, rather than half covering it.
  playerName->SetActive(false);
  tween::StopAll(winTrans);
  winTrans->SetPosition(winRest);
  tween::MoveY(winTrans, winRest.y + kWinLabelRise, kWinLabelSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] {
        winTrans->SetActive(false);
        playerName->SetActive(true);
      });
}

}  // namespace quorvel
