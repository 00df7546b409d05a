#include "device/status/show_bar.h"

#include <utility>

#include "engine/platform/platform.h"

namespace quorvel {
namespace {

// Android's values.
constexpr uint32_t WINDOW_FLAG_FULLSCREEN = 0x400;
constexpr uint32_t WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 0x800;
constexpr uint32_t WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
constexpr uint32_t WINDOW_FLAG_TRANSLUCENT_STATUS = 0x04000000;
constexpr uint32_t WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = 0x80000000;
constexpr uint32_t VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
constexpr uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 0x400;
constexpr uint32_t DEFAULT_BACKGROUND_COLOR = 0xFF000000;

template <class Value>
bool Change(Value& field, Value value) {
  return std::exchange(field, value) != value;
}

}  // namespace

std::unique_ptr<ShowBar> ShowBar::instance;

ShowBar::ShowBar() : color(DEFAULT_BACKGROUND_COLOR) { applyUIColors(); }

ShowBar& ShowBar::Get() {
  if (!instance) instance.reset(new ShowBar);
  return *instance;
}

void ShowBar::SetStatusBarState(States value) {
  if (Change(Get().state, value)) Get().applyUIStates();
}

void ShowBar::SetDimmed(bool value) {
  if (Change(Get().isDimmed, value)) Get().applyUIStates();
}

void ShowBar::SetStatusBarColor(uint32_t value) {
  if (!Change(Get().color, value)) return;
  Get().applyUIColors();
  Get().applyUIStates();
}

void ShowBar::applyUIStates() {
  if (state != States::Hidden && state != States::Unknown) {
    isTranslucent = state == States::TranslucentOverContent;
  }
  setFlags(WindowFlags());
  setSystemUiVisibility(Visibility());
}

void ShowBar::setFlags(uint32_t flags) {
  if (Change(flagsValue, flags)) Platform::SystemBars().SetWindowFlags(flags);
}

void ShowBar::setSystemUiVisibility(uint32_t visibility) {
  if (Change(systemUiVisibilityValue, visibility)) Platform::SystemBars().SetVisibility(visibility);
}

void ShowBar::applyUIColors() const { Platform::SystemBars().SetStatusBarColor(color); }

uint32_t ShowBar::WindowFlags() const {
  uint32_t flags = color == DEFAULT_BACKGROUND_COLOR ? 0 : WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS;
  if (state == States::Unknown) return flags;
  flags |= state == States::Hidden ? WINDOW_FLAG_FULLSCREEN : WINDOW_FLAG_FORCE_NOT_FULLSCREEN;
  if (state != States::Visible) flags |= WINDOW_FLAG_LAYOUT_IN_SCREEN;
  if (isTranslucent) flags |= WINDOW_FLAG_TRANSLUCENT_STATUS;
  return flags;
}

uint32_t ShowBar::Visibility() const {
  const bool overContent =
      state == States::VisibleOverContent || state == States::TranslucentOverContent;
  return (isDimmed ? VIEW_SYSTEM_UI_FLAG_LOW_PROFILE : 0) |
         (overContent ? VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN : 0);
}

}  // namespace quorvel
