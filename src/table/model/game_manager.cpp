#include "table/model/game_manager.h"

#include "engine/platform/platform.h"

namespace quorvel {

QUORVEL_COMPONENT(GameManager);

void GameManager::OnCreate() {
  if (!_instance) _instance = this;
  LoadPresets();
}

// A stored preset that another slot holds swaps places with it, so the four stay distinct.
void GameManager::LoadPresets() {
  for (size_t slot = 0; slot < betRatio.size(); ++slot) {
    const std::string key = fmt::format("AddZhu{}", slot);
    if (!Platform::Preferences().HasKey(key)) continue;
    const std::string stored = Platform::Preferences().GetString(key);
    if (const int other = ChangeString(stored); other != kNoPreset)
      betRatio[other] = betRatio[slot];
    betRatio[slot] = stored;
  }
}

int GameManager::ChangeString(std::string_view type) const {
  for (int slot = std::ssize(betRatio) - 1; slot >= 0; --slot) {
    if (betRatio[slot] == type) return slot;
  }
  return kNoPreset;
}

}  // namespace quorvel
