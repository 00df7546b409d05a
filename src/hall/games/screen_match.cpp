#include "hall/games/screen_match.h"

#include <algorithm>

#include "engine/ui/toggle.h"
#include "hall/games/hall_bottom_panel.h"
#include "hall/hall_manager.h"

namespace quorvel {
namespace {

constexpr const char* kSmallBlinds[] = {"1", "2", "5", "10", "100", "0"};

}  // namespace

QUORVEL_COMPONENT(ScreenMatch);

void ScreenMatch::OnCreate() {
  OnTap("ResetBtn", &ScreenMatch::Reset);
  OnTap("SureBtn", [this] {
    SendScreen();
    Close();
  });
  Reset();
}

// The last choice of every group lets all games through.
void ScreenMatch::Reset() {
  for (const Ref<ToggleGroup>& group : node->GetAllInChildren<ToggleGroup>()) {
    group->Toggles().back()->SetOn(true);
  }
}

int ScreenMatch::Chosen(std::string_view group) const {
  return Child<ToggleGroup>(group)->SelectedIndex();
}

void ScreenMatch::SendScreen() {
  const int blind = Chosen("mangzhu");
  const int seats = Chosen("renshu");
  HallManager::singleton->hallBottomPanel->Filter(
      {.smallBlind = blind >= 0 && blind < std::ssize(kSmallBlinds) ? kSmallBlinds[blind] : "",
       .seats = seats >= 0 ? std::to_string(seats) : "",
       .insurance = std::max(Chosen("baoxian"), 0),
       .ante = std::max(Chosen("qianzhu"), 0),
       .straddle = std::max(Chosen("zhuatou"), 0)});
}

}  // namespace quorvel
