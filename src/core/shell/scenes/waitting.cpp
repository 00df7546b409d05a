#include "core/shell/scenes/waitting.h"

#include <algorithm>
#include <cmath>

#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

constexpr float kShortestTimeout = 4;
constexpr float kDegreesPerSecond = -360;

// The button back to the hall, built where the overlay brings none.
struct BackHall {
  static constexpr float kLift = 90;
  static constexpr Vec2 kSize{280, 64};
  static constexpr int kFontSize = 28;
  static constexpr float kRadius = 32;
};

}  // namespace

QUORVEL_COMPONENT(Waitting);

void Waitting::SafeShow(std::string_view caption) {
  if (_instance) _instance->Show(caption);
}

void Waitting::SafeHide() {
  if (_instance) _instance->Hide();
}

void Waitting::BeginEnterTimeout(float seconds) {
  SafeShow();
  if (_instance) _instance->StartEnterTimeout(seconds);
}

void Waitting::GoBackHallIfInGame() {
  if (StaticData::selectScene == kGameScene && StaticFunction::_instance) {
    StaticFunction::ChangeScene("Main");
  }
}

void Waitting::Show(std::string_view text) {
  if (caption) {
    caption->SetText(text);
    caption->node->SetActive(!text.empty());
  }
  SetActive(true);
  node->BringToFront();
  EnsureBackHallButton();
}

void Waitting::Hide() {
  StopEnterTimeout();
  SetActive(false);
}

void Waitting::StartEnterTimeout(float seconds) {
  StopEnterTimeout();
  SetActive(true);
  enterTimeout = After(std::max(seconds, kShortestTimeout),
                       [this] { AbortEnter("进入房间超时，请稍后重试"); });
}

void Waitting::AbortEnter(std::string_view message) {
  Hide();
  if (!PopupCommon::mng) return GoBackHallIfInGame();
  PopupCommon::Show(message.empty() ? "无法进入房间" : message, GoBackHallIfInGame);
}

void Waitting::OnCreate() {
  _instance = this;
  waite = Find("Image");
  if (const Ref<Node> found = Find("Caption")) caption = found->Get<Label>();
  Hide();
}

void Waitting::OnFrame() {
  if (!waite) return;
  WantFrames();
  waite->SetRotation(std::fmod(waite->Rotation() + kDegreesPerSecond * Clock::Delta(), 360.f));
}

void Waitting::EnsureBackHallButton() {
  if (backHallBtn) return;
  if (!Find("BackHall")) {
    Build(node, "BackHall")
        .At({0.5f, 0}, {0, BackHall::kLift}, BackHall::kSize)
        .AsButton("返回大厅", BackHall::kFontSize, kWhite, ThemeColor("backHallButton"),
                  BackHall::kRadius);
  }
  backHallBtn = Child("BackHall");
  if (const Ref<Button> button = backHallBtn->Get<Button>()) {
    button->onClick.Connect(this, &Waitting::OnClickBackHall);
  }
}

void Waitting::OnClickBackHall() {
  Hide();
  GoBackHallIfInGame();
}

}  // namespace quorvel
