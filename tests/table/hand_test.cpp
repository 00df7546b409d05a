#include "support/table_test.h"

namespace quorvel {
namespace {

using HandTest = TableTest;

TEST_F(HandTest, Look) {
  EnterRoom({.smallBlind = 5, .seats = 9},
            {{0, 1000}, {1, 1000}, {2, 1000}, {4, 600}, {5, 900}, {6, 900}, {8, 2000}});
  Shot("table/watching", 3);
  SitDown(3, 1000);
  UntilOwnTurn();
  Shot("table/turn");
}

}  // namespace
}  // namespace quorvel
