#pragma once

#include "engine/render/sprite.h"

namespace quorvel {

// The felt of every table: one of a few pictures as large as the screen, which the player chooses
// and the preference "bg" keeps. A screen-sized picture takes longer to decode than a table takes
// to build, so the chosen one is decoded while the player signs in, before any table is entered.
struct TableFelt {
  // The picture of a choice, counted from 0; empty for one that does not exist.
  static Sprite Picture(int choice);
  // The stored choice, or the first felt when it names none.
  static int Chosen();
  static void Choose(int choice);
  // Starts decoding the chosen felt on a thread of its own, unless it is already decoded, and has
  // it copied to the window once it is.
  static void DecodeChosenAhead();
  // The chosen felt as DecodeChosenAhead does, and the other pictures that every table shows from
  // its first frame on, at the size it shows them: the print of the first game type on the felt,
  // the empty seats, the room's blinds and time, the buttons and signal of the top bar, the wait's
  // spinner, and the dealer's button, the chips, the players' action badges and the cards' backs
  // of a hand under way. Their copies are made while the loop is idle.
  static void PrepareTableAhead();
};

}  // namespace quorvel
