#include "table/actions/raise_rules.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(RaiseRulesTest, PresetsFollowThePotAndTheLimits) {
  struct Case {
    const char* code;
    int pot;
    int amount;
    bool usable;
  };
  const Case cases[] = {
      {"1/3", 100, 33, false},     {"2/3", 100, 66, true},
      {"1/2", 80, 40, true},       {"1X", 30, 30, true},
      {"1.5X", 2000, 3000, true},  {"1.5X", 2'000'000'000, 2'147'483'647, true},
      {"最小加注", 100, 40, true}, {"Allin", 100, 1500, true},
      {"1/0", 100, 0, false},      {"X", 100, 0, false},
      {"", 100, 0, false},
  };
  for (const Case& each : cases) {
    const RaisePreset preset = WorkOutPreset(each.code, each.pot, {40, 1500});
    EXPECT_EQ(preset.amount, each.amount) << each.code;
    EXPECT_EQ(preset.usable, each.usable) << each.code;
  }
}

}  // namespace
}  // namespace quorvel
