#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace quorvel {

enum class SeatSide { Bottom, Left, Top, Right };

// Where a seat stands on the table's rail.
struct SeatPlace {
  Vec2 position;  // from the middle of the screen
  SeatSide side;
  bool besideBoard = false;  // level with the board, which leaves little room towards the felt
};

// The places of a table of 2 to 9 seats, clockwise from the bottom.
std::vector<SeatPlace> SeatPlaces(int seatCount);

// Where a seat's parts lie, from the middle of its avatar.
struct SeatArrangement {
  Vec2 name;
  Vec2 badge;
  Vec2 backs;
  Vec2 dealer;
  Vec2 betChips;
  Vec2 betText;
  Vec2 handType;
};

SeatArrangement ArrangementFor(SeatSide side);

}  // namespace quorvel
