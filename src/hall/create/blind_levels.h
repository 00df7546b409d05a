#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvel {

// The small blinds on offer, each with the antes that go with it. No list is ever empty.
class BlindLevels {
 public:
  // The built-in levels, which serve until the server's have come.
  BlindLevels();
  // The antes of a level are joined by "|". None when a list is empty or holds anything but whole
  // numbers; what the form has no room for is cut off.
  static std::optional<BlindLevels> Parse(std::span<const std::string> smallBlinds,
                                          std::span<const std::string> anteLists);

  int Count() const { return static_cast<int>(littlemangs.size()); }
  // A level that has no entry counts as level 0.
  int SmallBlind(int level) const;
  const std::vector<int>& Antes(int level) const;

  bool operator==(const BlindLevels&) const = default;

 private:
  std::vector<int> littlemangs;                 // the small blind of each level
  std::vector<std::vector<int>> noteBeforeTip;  // the antes of each level
};

}  // namespace quorvel
