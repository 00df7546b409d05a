#include "table/buy_in/myjifeipai.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/base/numbers.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"

namespace quorvel {
namespace {

constexpr int kAmountFontSize = 64;
constexpr int kAdHintFontSize = 28;

int ChipsFor(double multiple) {
  return ToInt(multiple * GameManager::kBlindsPerMultiple *
               GameManager::GetSingleton()->roomXiaoMang);
}

}  // namespace

QUORVEL_COMPONENT(myjifeipai);

void myjifeipai::OnCreate() {
  mang = Child<Label>("mang");
  jifenpai = Child<Label>("takemoney");
  mymoney = Child<Label>("mymoney");
  serviceMoney = Child<Label>("serviceMoney");
  mslider = Child<Slider>("Slider");
  btn = Child<Button>("sure");
  mslider->onChanged.Connect(this, [this](double) { ShowAmount(); });
  OnTap("sure", [this] { entertainmentMode ? TakeAdStep() : BuyIn(); });

  adMask = Build(node->Parent(), "EntertainmentAdFullScreenMask").node;
  Place(adMask).AsImage(ThemeColor("adMask"))->SetTakesHits(false);
  adMask->SetActive(false);
}

void myjifeipai::OnHidden() {
  if (adMask) adMask->SetActive(false);
}

void myjifeipai::Open(int seatNum) {
  ShowView();
  showInfo(seatNum);
}

void myjifeipai::ShowView(Callback<> onComplete) {
  // The server may ask for chips just as the popup is on its way out.
  FinishHiding();
  BasePopup::ShowView(std::move(onComplete));
  hideNeedSendMsg = true;
}

void myjifeipai::showInfo(int seatNum) {
  mseatNum = seatNum;
  entertainmentMode = GameUIManager::GetSingleton()->isEntertainmentRoom;
  ArrangeForMode();
  ResetAdRewardState();
  entertainmentMode ? ShowAdOffer() : ShowBuyIn();
}

void myjifeipai::ArrangeForMode() {
  for (const char* path : {"Slider", "Rule", "serviceMoney", "mang/Caption", "mymoney/Caption"}) {
    Child(path)->SetActive(!entertainmentMode);
  }
  for (const Ref<Label>& line : {mang, mymoney}) {
    line->SetAlign(entertainmentMode ? Align::Center : Align::Right);
  }
  jifenpai->SetFontSize(entertainmentMode ? kAdHintFontSize : kAmountFontSize);

  adMask->SetActive(entertainmentMode);
  adMask->BringToFront();
  node->BringToFront();
}

void myjifeipai::ShowBuyIn() {
  const Ref<GameManager> room = GameManager::GetSingleton();
  Child<Label>("Title")->SetText(mseatNum == kTopUp ? "补充记分牌" : "带入记分牌");
  mang->SetText(fmt::format("{}/{}", room->roomXiaoMang, room->roomDaMang));
  serviceMoney->SetText(NumberText(room->serviceMoney));
  mymoney->SetText(std::to_string(StaticData::gold));
  SetButton("确认带入", true);

  mslider->SetRange(room->roomMinTakeMoneyRatio, room->roomMaxTakeMoneyRatio);
  mslider->SetValueSilently(mslider->Min());
  mslider->Child<Label>("Least")->SetText(std::to_string(ChipsFor(mslider->Min())));
  mslider->Child<Label>("Most")->SetText(std::to_string(ChipsFor(mslider->Max())));
  ShowAmount();
}

void myjifeipai::ShowAmount() { jifenpai->SetText(std::to_string(ChipsFor(mslider->Value()))); }

void myjifeipai::BuyIn() {
  const int chips = ChipsFor(mslider->Value());
  if (mseatNum == kTopUp) {
    NetMngr::Send("g/VMAddCoin", {std::to_string(chips)});
  } else {
    NetMngr::Send("g/VMDesktopPlayerSitdownRequest", {mseatNum, chips});
  }
  HideView();
}

void myjifeipai::SetButton(std::string_view caption, bool enabled) {
  btn->Child<Label>("Text")->SetText(caption);
  btn->SetInteractable(enabled);
}

}  // namespace quorvel
