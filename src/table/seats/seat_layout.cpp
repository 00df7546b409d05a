#include "table/seats/seat_layout.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "table/seats/play_info.h"

namespace quorvel {
namespace {

constexpr float kTurnSeconds = 0.3f;

int Wrap(int index, int count) { return (index % count + count) % count; }

}  // namespace

QUORVEL_COMPONENT(SeatLayout);

void SeatLayout::OnCreate() {
  places = SeatPlaces(node->ChildCount());
  FaceSeats();
  PlaceSeats(0);
}

void SeatLayout::TurnTo(int seatNumber) {
  if (seatNumber == bottomSeat || !node->ChildAt(seatNumber)) return;
  bottomSeat = seatNumber;
  FaceSeats();

  const auto goal = static_cast<float>(seatNumber);
  const float way = std::remainder(goal - shownTurn, static_cast<float>(places.size()));
  turning.Stop();
  turning = tween::Value(node, goal - way, goal, kTurnSeconds,
                         [this](float turned) { PlaceSeats(turned); });
}

void SeatLayout::FaceSeats() {
  const int count = std::ssize(places);
  for (int number = 0; number < count; ++number) {
    node->ChildAt(number)->Get<PlayInfo>()->Face(places[Wrap(number - bottomSeat, count)]);
  }
}

void SeatLayout::PlaceSeats(float turned) {
  shownTurn = turned;
  const int count = std::ssize(places);
  for (int number = 0; number < count; ++number) {
    const float along = static_cast<float>(number) - turned;
    const int passed = static_cast<int>(std::floor(along));
    node->ChildAt(number)->SetPosition(Lerp(places[Wrap(passed, count)].position,
                                            places[Wrap(passed + 1, count)].position,
                                            along - std::floor(along)));
  }
}

}  // namespace quorvel
