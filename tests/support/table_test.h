#pragma once

#include "practice_server/table/tables.h"
#include "support/practice_test.h"

namespace quorvel {

// The target of a part of a seat: `TextAt(SeatPart(3, "others/Gold"))`.
std::string SeatPart(int seat, std::string_view part);
// The codes of the cards shown in a SeatPart, or at a path from the table screen; "99" is a back.
std::vector<std::string> CardsAt(std::string_view path);

// The user "demo" at a table of their own on the practice server, with a hand that can be rigged:
//
//   EnterRoom({.smallBlind = 5, .seats = 6}, {{2, 1000}, {4, 600}});
//   Dealer().Rig({.button = 0, .holes = {{0, "As Ks"}, {2, "Qd Qc"}}, .board = "Ah 7d 2c 9s 3h"});
//   SitDown(0, 1000);
//   UntilOwnTurn();
class TableTest : public PracticeTest {
 protected:
  // Signs in, opens a room with those bots (chips by seat) and watches it.
  void EnterRoom(practice::RoomRules rules, const std::map<int, practice::Chips>& bots = {},
                 practice::RoomState state = practice::RoomState::kRunning);
  // Signs in and watches a room that is open, such as a seeded one.
  void EnterRoom(std::string_view id);
  // Without the buy-in popup.
  void SitDown(int seat, int chips);
  void UntilOwnTurn(double seconds = 120);
  // Runs until the server has sent that push and the client has handled it; gives its JSON.
  std::string UntilPush(std::string_view route, double seconds = 120);

  practice::Table& Dealer();

  std::string roomId;
};

}  // namespace quorvel
