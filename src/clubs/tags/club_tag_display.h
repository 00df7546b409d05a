#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace quorvel {

// A club's tags as the one text in which they travel, "休闲局|深筹码", and as slots on a screen.
class ClubTagDisplay {
 public:
  static constexpr char SplitChar = '|';
  static constexpr size_t MaxCount = 4;

  // At most four tags, trimmed, none empty, and without an overflow count such as "+3".
  static std::vector<std::string> Split(std::string_view raw);
  static std::string Join(const std::vector<std::string>& tags);
  // Trimmed and without separators.
  static std::string Clean(std::string_view tag);

  // Shows one tag in each slot and hides the others. A fourth slot is copied from the third.
  static void Apply(std::string_view raw, const Ref<Node>& first, const Ref<Node>& second,
                    const Ref<Node>& third);
  // The texts of a form's chips that are shown and switched on; there may be more than four.
  static std::vector<std::string> CollectSelected(const Ref<Node>& content);
};

}  // namespace quorvel
