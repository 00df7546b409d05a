#include "hall/create/blind_levels.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

constexpr size_t kMostSteps = 20;

// Empty when any of them is no whole number.
std::vector<int> WholeNumbers(std::span<const std::string> texts) {
  std::vector<int> numbers;
  for (const std::string& text : texts) {
    numbers.push_back(ParseInt(text).value_or(-1));
    if (numbers.back() < 0) return {};
  }
  numbers.resize(std::min(numbers.size(), kMostSteps));
  return numbers;
}

template <class Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& entries, int index) {
  return entries[index >= 0 && index < std::ssize(entries) ? index : 0];
}

}  // namespace

BlindLevels::BlindLevels()
    : littlemangs{1, 2, 5, 10, 20, 25, 50, 100, 200, 300, 500, 1000},
      noteBeforeTip{{0, 1, 2},
                    {0, 2, 4},
                    {0, 2, 5, 10},
                    {0, 2, 5, 10, 15, 20},
                    {0, 5, 10, 15, 20, 25, 30, 40},
                    {0, 5, 10, 15, 20, 30, 40, 50},
                    {0, 10, 20, 30, 40, 50, 75, 100},
                    {0, 20, 40, 50, 75, 100, 150, 200},
                    {0, 25, 50, 100, 150, 200, 300, 400},
                    {0, 25, 50, 100, 200, 300, 400, 600},
                    {0, 50, 100, 200, 400, 600, 800, 1000},
                    {0, 100, 200, 400, 800, 1200, 1600, 2000}} {}

std::optional<BlindLevels> BlindLevels::Parse(std::span<const std::string> smallBlinds,
                                              std::span<const std::string> anteLists) {
  BlindLevels levels;
  levels.littlemangs = WholeNumbers(smallBlinds);
  if (levels.littlemangs.empty() || anteLists.empty()) return std::nullopt;
  levels.noteBeforeTip.clear();
  for (const std::string& antes : anteLists) {
    levels.noteBeforeTip.push_back(WholeNumbers(Split(antes, '|')));
    if (levels.noteBeforeTip.back().empty()) return std::nullopt;
  }
  return levels;
}

int BlindLevels::SmallBlind(int level) const { return EntryOrFirst(littlemangs, level); }

const std::vector<int>& BlindLevels::Antes(int level) const {
  return EntryOrFirst(noteBeforeTip, level);
}

}  // namespace quorvel
