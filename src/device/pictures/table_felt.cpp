#include "device/pictures/table_felt.h"

#include <fmt/core.h>

#include "engine/platform/platform.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

constexpr const char* kChoiceKey = "bg";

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
  if (const Sprite felt = Picture(Chosen())) felt.texture->DecodeAhead();
}

}  // namespace quorvel
