#pragma once

#include <cstdlib>
#include <random>

#include "engine/base/numbers.h"

namespace quorvel {

// scripts/stress sets these; the ordinary test run is short and always the same.
inline bool IsLongRun() { return std::getenv("QUORVEL_LONG") != nullptr; }
inline int StressSeed() {
  const char* seed = std::getenv("QUORVEL_SEED");
  return seed ? ParseInt(seed).value_or(1) : 1;
}

// A long run is split into shards that run side by side, each with other throws.
inline unsigned ShardSeed(int shard) { return StressSeed() * 100u + shard; }

class Dice {
 public:
  explicit Dice(int shard = 0) : generator(ShardSeed(shard)) {}

  // From 0 to count - 1.
  int Below(size_t count) { return static_cast<int>(generator() % count); }
  float Between(float low, float high) { return low + (high - low) * Below(10000) / 10000; }
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[Below(std::size(items))];
  }

 private:
  std::mt19937 generator;
};

}  // namespace quorvel
