#include "stress/monkey.h"

#include "stress/mutation.h"

namespace quorvel {
namespace {

TEST_P(MonkeyTest, RandomInputBreaksNothingAndLeavesAWayOut) {
  SignIn();
  const int actions = IsLongRun() ? 25'000 : 500;
  for (int action = 1; action <= actions; ++action) {
    Act();
    // With honest replies, not even a handler may fail.
    ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << Trail();
    if (action % 250 > 0) continue;
    ASSERT_TRUE(FindWayOut()) << Trail();
    server.TakeSent();
  }
  if (IsLongRun()) {
    EXPECT_THAT(scenesVisited, testing::IsSupersetOf({"Login", "Main", "Game"}));
  }
}

// The spoilt replies reach the screens that asked for them, which are then worked on.
TEST_P(MonkeyTest, SpoiltRepliesToRandomInputHarmNothing) {
  SignIn();
  // Lives as long as the handler, which may outlast this body.
  const auto spoiling = std::make_shared<bool>(true);
  onDelivery = [this, spoiling](const std::string& route, std::string& json) {
    if (*spoiling && dice.Below(4) == 0 && route != "a/QDLogin") json = dice.Pick(Mutations(json));
  };
  const int actions = IsLongRun() ? 5'000 : 150;
  for (int action = 1; action <= actions; ++action) {
    Act();
    // A handler may end on something missing; any other failure is a fault.
    ASSERT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("不存在"))) << Trail();
    if (action % 150 > 0) continue;
    // Nor may a spoilt reply leave a mask up for good.
    *spoiling = false;
    ASSERT_TRUE(FindWayOut()) << Trail();
    ASSERT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("不存在"))) << Trail();
    *spoiling = true;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, MonkeyTest, testing::Range(0, 4));

}  // namespace
}  // namespace quorvel
