#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "table/seats/seat_places.h"

namespace quorvel {

// The seats of one table size, which are its children in the order of their numbers.
class SeatLayout : public Component {
 public:
  // Moves the seats round the rail, the shorter way, until that one is at the bottom.
  void TurnTo(int seatNumber);
  int InitPosition() const { return bottomSeat; }

 private:
  void OnCreate() override;
  void FaceSeats();
  void PlaceSeats(float turned);

  std::vector<SeatPlace> places;
  int bottomSeat = 0;
  float shownTurn = 0;  // the seat at the bottom; a fraction while they move
  Job turning;
};

}  // namespace quorvel
