#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/ref.h"

namespace quorvel {

class GameUIManager;
class Node;

// The table's ways into the panels of its features. Those lie in a folder above this one, so app/
// connects each of these to its panel.
struct FeaturePanels {
  // From a seat.
  static inline std::function<void(std::string_view userId)> showPlayer;
  // From the table menu.
  static inline std::function<void()> showMatchInfo;
  static inline std::function<void()> showRoomSettings;
  static inline std::function<void()> showInsuranceRules;
  // From the button bar.
  static inline std::function<void()> share;
  static inline std::function<void()> review;
  static inline std::function<void()> guess;
  static inline std::function<void()> guessRecord;
  // A new hand takes away the offer to review the last one; the end of a hand may make one.
  static inline std::function<void(const Ref<Node>& table)> hideReviewOffer;
  static inline std::function<void(GameUIManager& table, std::string_view tip)> offerReview;
  // The room's game picks the popup of insurance rules.
  static inline std::function<void(GameUIManager& table)> chooseInsuranceRules;
};

}  // namespace quorvel
