#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quorvel {

// Fills the figures of a row of the current record: the chips put in, and the signed result.
void ShowStakeAndScore(const Ref<Node>& row, std::string_view stake, std::string_view score);

// The row of someone who plays or has played at this table.
class PlayerItem : public Component {
 public:
  void SetInfo(std::string_view name, std::string_view buyIn, std::string_view score);
};

// Someone who watches or has watched.
class ViewerItem : public Component {
 public:
  void SetInfo(std::string_view headUrl, std::string_view name);
};

}  // namespace quorvel
