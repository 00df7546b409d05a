// The table screen's side of a hand: the players' actions, the pots and the own hand's name.
#include <map>

#include "core/shell/sound/sound_manager.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "table/actions/my_controller.h"
#include "table/cards/bianchi.h"
#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/seats/play_info.h"
#include "table/shell/feature_panels.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// The codes of "opratorMode".
constexpr std::string_view kFold = "0";
constexpr std::string_view kCheck = "3";
constexpr std::string_view kAllIn = "4";

void PlayActionSound(std::string_view action) {
  static const std::map<std::string_view, std::string_view> kSounds = {
      {kFold, "Audio/qipai"},  {"1", "Audio/jiazhu"},  {"2", "Audio/genzhu"},
      {kAllIn, "Audio/allin"}, {"5", "Audio/qianzhu"}, {"6", "Audio/daxiaomang"}};
  if (const auto sound = kSounds.find(action); sound != kSounds.end())
    SoundManager::Play(sound->second);
}

// Such a label lies on a pill, and the two show and hide together.
void SetPillShown(const Ref<Label>& label, bool shown) { label->node->Parent()->SetActive(shown); }

}  // namespace

void GameUIManager::FindPots() {
  Dici = Child<Label>("Dichi/count/Text");
  dichizhuma = Child("Dichi/dichizhuma");
  dichizhumaText = dichizhuma->Child<Label>("value");
  dichizhuma_ani_destination = dichizhuma->Child("Chip");
  mbianchi = Child("Dichi")->GetAllInChildren<Bianchi>();
  paiXing = Child<Label>("Paixing/Text");
}

void GameUIManager::GameStart(const Reply& push) {
  FeaturePanels::hideReviewOffer(node);
  GameManager::GetSingleton()->isGetGonggongPai = false;
  Paicontrol::GetInstance()->MfaPai(push);
}

void GameUIManager::somneOneXiaZhu(const Reply& push) {
  const Chips chipsLeft = ChipsIn(push, "leftMoney");
  const Chips bet = ChipsIn(push, "zhuma");
  const int number = push.RequireInt("netID");
  const std::string action = push.Text("opratorMode");
  const Ref<PlayInfo> seat = Seat(number);
  if (!seat) return;

  if (seat == OwnSeat()) {
    seat->showHeadImage(true);
    GameManager::GetSingleton()->myDeskLeftmoney = push.Int("leftMoney").value_or(0);
  }
  if (seat == OwnSeat() || push.Is("isGameOver", "1")) _myController->HidePanels();

  seat->setLeftMoney(chipsLeft);
  seat->SetNewChouma(action == kFold ? 0 : bet);
  seat->Daojishi_Stop();
  if (action == kFold) {
    const bool keepsCards = push.Is("isQiPaiAndShowPai", "1");
    Paicontrol::GetInstance()->QiPaiAni(number, keepsCards);
    seat->setHeadDark(true);
    // The hand's name goes with the user's cards, unless they stay in sight.
    if (seat == OwnSeat() && !keepsCards) SetPillShown(paiXing, false);
  }
  if (push.Has("dizhu")) ShowPot(push.Text("dizhu"));
  seat->showOperaModel(action);
  if (action != kFold && action != kCheck) Paicontrol::GetInstance()->XiaZhuAni(seat);
  if (action == kAllIn) seat->setAllin(true);
  PlayActionSound(action);
}

void GameUIManager::someOneMaiPai(const Reply& push) {
  if (const Ref<PlayInfo> seat = Seat(push.RequireInt("netid"))) seat->showOperaModel("maipai");
}

// A label without the ":" is taken for the amount alone.
void GameUIManager::ShowPot(const std::string& label) {
  const std::vector<std::string> pieces = Split(label, ':');
  pot = ParseInt64(pieces[pieces.size() > 1 ? 1 : 0]).value_or(0);
  Dici->SetText(label);
}

void GameUIManager::SetDichi(const Reply& push) {
  pot = ChipsIn(push, "potCoin");
  Dici->SetText("底池:" + ChipsText(*pot));
  SetPillShown(Dici, true);
}

void GameUIManager::set627Dici(const Reply& push) {
  dichizhumaText->SetText(ChipsText(ChipsIn(push, "money")));
  dichizhuma->SetActive(true);
}

void GameUIManager::setZhuamaDichi() {
  dichizhumaText->SetText(pot ? ChipsText(*pot) : "");
  dichizhuma->SetActive(true);
}

void GameUIManager::showBianchi(const Reply& push) {
  hideBianchi();
  const std::vector<Reply> pots = push.ListOrEmpty("potCoin");
  for (size_t i = 0; i < std::min(pots.size(), mbianchi.size()); ++i) {
    mbianchi[i]->showMsg(ChipsIn(pots[i]));
  }
}

void GameUIManager::hideBianchi() {
  for (const Ref<Bianchi>& pot : mbianchi) pot->hideGo();
}

void GameUIManager::setPaixingText(std::string_view handType) {
  paiXing->SetText(handType);
  UiTextCompat::StylePaixingLabel(paiXing);
  SetPillShown(paiXing, true);
}

void GameUIManager::gameStartResetData() {
  SetPillShown(Dici, false);
  dichizhuma->SetActive(false);
  SetPillShown(paiXing, false);
  btndashang->SetActive(false);
  delayMoney->SetText(orignDelayMoney);
}

}  // namespace quorvel
