/*
 * Finds the felt the player chose and gets it, along with the other pictures of a table, decoded
 * before they are needed. The choice lives only in the preferences and is checked against the
 * packaged pictures whenever it is read.
 */
#include "device/pictures/table_felt.h"

#include <fmt/core.h>

#include "device/pictures/pictures_ahead.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

constexpr const char* kChoiceKey = "bg";

// These are prepared at their own size; pictures shown smaller are listed with their sizes in
// PrepareTableAhead.
constexpr const char* kFirstFramePictures[] = {
    "img/gametype_0",   "table/seat_empty", "icons/menu",     "icons/history",   "icons/shop",
    "icons/share",      "icons/dice",       "icons/back",     "icons/replay",    "common/spinner",
    "wifi/信号3",       "table/dealer",     "table/chip_red", "table/chip_blue", "table/chip_gold",
    "table/chip_black", "model/0",          "model/1",        "model/2",         "model/3",
    "model/4",          "model/5",          "model/6",
};

}  // namespace

Sprite TableFelt::Picture(int choice) {
  // Files count from 1, so choice 0 loads "img/1".
  return choice >= 0 ? TryLoadSprite(fmt::format("img/{}", choice + 1)) : Sprite();
}

int TableFelt::Chosen() {
  const int choice = Platform::Preferences().GetInt(kChoiceKey);
  return Picture(choice) ? choice : 0;
}

void TableFelt::Choose(int choice) {
  Platform::Preferences().SetInt(kChoiceKey, choice);
  // Comes after the store, because DecodeChosenAhead reads the choice back from the preferences.
  DecodeChosenAhead();
}

void TableFelt::DecodeChosenAhead() {
  const Sprite felt = Picture(Chosen());
  // Chosen falls back to 0 without checking that picture, so the felt can still be empty.
  if (!felt) return;
  // It fills the canvas, so that is how much it shrinks on the screen.
  const float pixels = kCanvasSize.x * Engine::Get().PixelScale();
  // Width alone sets the ratio: a felt 2160 pixels wide on 1080 screen pixels shrinks by 2. The
  // same level goes to both calls below, so that the copy uses what was decoded.
  const int level = felt.texture->LevelFor(felt.Size().x * felt.pixelsPerUnit / pixels);
  felt.texture->DecodeAhead(level);
  Engine::Get().PrepareAhead(felt.texture, level);
}

void TableFelt::PrepareTableAhead() {
  DecodeChosenAhead();
  PreparePicturesAhead(kFirstFramePictures);
  // Shown smaller than their own size: the room's blinds and time, and the deck's backs.
  PreparePictureAhead("icons/blinds", {22, 22});
  PreparePictureAhead("icons/clock", {22, 22});
  PreparePictureAhead("pai/card_back_2", {30, 42});
}

}  // namespace quorvel
