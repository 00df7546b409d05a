#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace practice {

// The one source of chance in the world: the same seed gives the same run.
class Random {
 public:
  explicit Random(uint64_t seed) : engine(seed) {}

  // Both ends included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(engine); }
  // `items` must not be empty.
  auto& Pick(auto& items) { return items[Between(0, static_cast<int>(items.size()) - 1)]; }
  void Shuffle(auto& items) { std::shuffle(items.begin(), items.end(), engine); }

 private:
  std::mt19937_64 engine;
};

}  // namespace practice
