#include "stress/monkey.h"

namespace quorvel {
namespace {

TEST_F(MonkeyTest, RandomInputBreaksNothingAndLeavesAWayOut) {
  SignIn();
  const int actions = IsLongRun() ? 100'000 : 1'500;
  for (int action = 1; action <= actions; ++action) {
    Act();
    // With honest replies, not even a handler may fail.
    ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << Trail();
    if (action % 250 > 0) continue;
    ASSERT_TRUE(FindWayOut()) << Trail();
    server.TakeSent();
  }
  EXPECT_THAT(scenesVisited, testing::IsSupersetOf({"Main", "Game"}));
}

}  // namespace
}  // namespace quorvel
