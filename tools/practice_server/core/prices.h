#pragma once

// Prices in diamonds that one topic quotes and another charges.
namespace practice {

constexpr int kRenamePrice = 20;
constexpr int kExtraHalfHourPrice = 10;

}  // namespace practice
