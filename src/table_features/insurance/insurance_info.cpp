#include "table_features/insurance/insurance_info.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "device/pictures/show_picture.h"
#include "engine/base/numbers.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table_features/insurance/insurance_panel.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {
namespace {

constexpr int kBriefSeconds = 2;
constexpr int kMessageFontSize = 24;
constexpr int kLeastMessageFontSize = 20;
// The banner's text column, beside the head picture, and beside the button while it shows.
constexpr Insets kTextColumn{90, 12, 16, 12};
constexpr float kTextRightOfButton = 136;

std::string Figure(const Reply& push, std::string_view key) { return EscapeMarkup(push.Text(key)); }

}  // namespace

QUORVEL_COMPONENT(InsuranceInfo);

void InsuranceInfo::OnCreate() {
  openBtn = Child<Button>("Image/Open");
  icon = Child<CircleImage>("Image/head");
  playerName = Child<Label>("Image/name");
  message = Child<Label>("Image/message");
  OnTap("Image/Open", &InsuranceInfo::OpenMirror);
}

void InsuranceInfo::OnFrame() {
  if (!isStart) return;
  WantFrames();
  timer -= Clock::Delta();
  ShowSecondsLeft();
  if (timer <= 0) HideView();
}

void InsuranceInfo::HideView(Callback<> onComplete) {
  isStart = false;
  hiding.Stop();
  if (IsOpen() && IsAnimating()) SetActive(false);
  BasePopup::HideView(std::move(onComplete));
}

void InsuranceInfo::BeginNotice(bool isCountdown) {
  hiding.Stop();
  isStart = isCountdown;
  openBtn->SetActive(isCountdown);
  Insets column = kTextColumn;
  if (isCountdown) column.right = kTextRightOfButton;
  Child<VerticalLayout>("Image")->SetPadding(column);
  FinishHiding();
  ShowView();
}

void InsuranceInfo::SetData(const Reply& buyer) {
  ShowPlayer(buyer);
  ShowCountdown(ParseFloat(buyer.Text("time")).value_or(0));
}

void InsuranceInfo::ShowCountdown(float seconds) {
  timer = seconds;
  BeginNotice(true);
  ShowSecondsLeft();
  // The count only shortens, so the size that holds its first text holds the rest.
  FitOnOneLine();
}

void InsuranceInfo::SetLaterData(const Reply& purchase) {
  ShowBriefly(fmt::format(
      "已购买{}张 outs，投保<color=#FFCF33FF>{}</color>，预计赔付<color=#FFCF33FF>{}</color>",
      Figure(purchase, "count"), Figure(purchase, "toubaoe"), Figure(purchase, "odds")));
}

void InsuranceInfo::setInfo(const Reply& result) {
  if (result.Is("type", "0")) {
    ShowPlayer(result);
    ShowBriefly(fmt::format("玩家被反超，获得保险赔付：<color=#FFBC5AFF>{}</color>",
                            Figure(result, "odds")));
  } else if (result.Is("type", "1")) {
    ShowPlayer(result);
    ShowBriefly(
        fmt::format("底池：<color=#FFBC5AFF>{}</color> \n 扣除保费：<color=#FFBC5AFF>{}</color>",
                    Figure(result, "dichi"), Figure(result, "baofei")));
  } else {
    BeginNotice(false);
  }
}

void InsuranceInfo::ShowPlayer(const Reply& player) {
  ShowPicture(icon, player.TextOr("url"));
  playerName->SetText(player.Text("name"));
}

void InsuranceInfo::ShowBriefly(std::string_view text) {
  BeginNotice(false);
  message->SetText(text);
  FitOnOneLine();
  wait(kBriefSeconds);
}

void InsuranceInfo::wait(int seconds) {
  hiding = After(seconds, [this] { HideView(); });
}

// A notice that one line holds at a slightly smaller size is set so, rather than wrapped with a
// figure alone on its second line; a longer one wraps at the usual size.
void InsuranceInfo::FitOnOneLine() {
  // The column may have just made room for the button or taken it back.
  RebuildLayout(message->node->Parent());
  const float room = message->node->Size().x;
  for (int size = kMessageFontSize; size >= kLeastMessageFontSize; --size) {
    message->SetFontSize(size);
    if (message->PreferredSize(kX).value_or(room + 1) <= room) return;
  }
  message->SetFontSize(kMessageFontSize);
}

void InsuranceInfo::ShowSecondsLeft() {
  message->SetText(fmt::format("玩家购买保险中<color=#FFCF33FF>{}s</color>", ToInt(timer)));
}

void InsuranceInfo::OpenMirror() {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  HideView();
  screen->insurancePanel->StartWatching(timer);
  screen->planeManager->AddTopPlane(screen->insurancePanel);
  NetMngr::Send("g/QDGetInsuranceInitData");
}

}  // namespace quorvel
