#include "table/seats/seat_places.h"

namespace quorvel {
namespace {

// The side seats leave the board's height free, and the action bar's below them.
constexpr SeatPlace kBottom{{0, -365}, SeatSide::Bottom};
constexpr SeatPlace kLowLeft{{-292, -162}, SeatSide::Left};
constexpr SeatPlace kMidLeft{{-292, 46}, SeatSide::Left, true};
constexpr SeatPlace kHighLeft{{-280, 290}, SeatSide::Left};
constexpr SeatPlace kTopLeft{{-115, 458}, SeatSide::Top};
constexpr SeatPlace kTop{{0, 474}, SeatSide::Top};
constexpr SeatPlace kTopRight{{115, 458}, SeatSide::Top};
constexpr SeatPlace kHighRight{{280, 290}, SeatSide::Right};
constexpr SeatPlace kMidRight{{292, 46}, SeatSide::Right, true};
constexpr SeatPlace kLowRight{{292, -162}, SeatSide::Right};

constexpr SeatArrangement kOnTheLeft{.name = {0, 68},
                                     .badge = {80, 36},
                                     .backs = {54, -16},
                                     .dealer = {78, -60},
                                     .betChips = {108, -6},
                                     .betText = {172, -6},
                                     .handType = {0, -92}};

// A side seat's name leans towards the felt, to keep a long one off the screen's edge.
constexpr float kSideNameInset = 10;

}  // namespace

std::vector<SeatPlace> SeatPlaces(int seatCount) {
  switch (seatCount) {
    case 2:
      return {kBottom, kTop};
    case 3:
      return {kBottom, kHighLeft, kHighRight};
    case 4:
      return {kBottom, kMidLeft, kTop, kMidRight};
    case 5:
      return {kBottom, kMidLeft, kTopLeft, kTopRight, kMidRight};
    case 6:
      return {kBottom, kLowLeft, kHighLeft, kTop, kHighRight, kLowRight};
    case 7:
      return {kBottom, kLowLeft, kHighLeft, kTopLeft, kTopRight, kHighRight, kLowRight};
    case 8:
      return {kBottom, kLowLeft, kMidLeft, kHighLeft, kTop, kHighRight, kMidRight, kLowRight};
    default:
      return {kBottom,   kLowLeft,   kMidLeft,  kHighLeft, kTopLeft,
              kTopRight, kHighRight, kMidRight, kLowRight};
  }
}

SeatArrangement ArrangementFor(SeatSide side) {
  SeatArrangement parts = kOnTheLeft;
  switch (side) {
    case SeatSide::Left:
      parts.name.x = kSideNameInset;
      break;
    case SeatSide::Right:
      parts.name.x = -kSideNameInset;
      for (Vec2* part :
           {&parts.badge, &parts.backs, &parts.dealer, &parts.betChips, &parts.betText}) {
        part->x = -part->x;
      }
      break;
    case SeatSide::Top:
      parts.betChips = {-32, -98};
      parts.betText = {32, -98};
      break;
    case SeatSide::Bottom:
      parts.name = {0, -94};
      parts.handType = {0, -126};
      parts.betChips = {-32, 72};
      parts.betText = {32, 72};
      break;
  }
  return parts;
}

}  // namespace quorvel
