#include "device/pictures/table_felt.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

constexpr const char* kChoiceKey = "bg";

constexpr const char* kFirstFramePictures[] = {
    "img/gametype_0", "table/seat_empty", "icons/menu", "icons/history", "icons/shop",
    "icons/share",    "icons/dice",       "icons/back", "icons/replay",
};

}  // namespace

Sprite TableFelt::Picture(int choice) {
  return choice >= 0 ? TryLoadSprite(fmt::format("img/{}", choice + 1)) : Sprite();
}

int TableFelt::Chosen() {
  const int choice = Platform::Preferences().GetInt(kChoiceKey);
  return Picture(choice) ? choice : 0;
}

void TableFelt::Choose(int choice) {
  Platform::Preferences().SetInt(kChoiceKey, choice);
  DecodeChosenAhead();
}

void TableFelt::DecodeChosenAhead() {
  const Sprite felt = Picture(Chosen());
  if (!felt) return;
  // It fills the canvas, so that is how much it shrinks on the screen.
  const float pixels = kCanvasSize.x * Engine::Get().PixelScale();
  const int level = felt.texture->LevelFor(felt.Size().x * felt.pixelsPerUnit / pixels);
  felt.texture->DecodeAhead(level);
  Engine::Get().PrepareAhead(felt.texture, level);
}

void TableFelt::PrepareTableAhead() {
  DecodeChosenAhead();
  Engine& engine = Engine::Get();
  for (const char* path : kFirstFramePictures) {
    // Each is shown at its own size.
    if (const Sprite sprite = TryLoadSprite(path)) {
      engine.PrepareAhead(sprite.texture,
                          sprite.texture->LevelFor(sprite.pixelsPerUnit / engine.PixelScale()));
    }
  }
}

}  // namespace quorvel
