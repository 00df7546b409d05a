#pragma once

#include <string>
#include <vector>

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// One player's row of a reviewed hand: the cards they saw, and their last action on each street.
class GameReviewItem : public Component {
 public:
  // `board` has five codes.
  void SetInfo(const Reply& player, const std::vector<std::string>& board);

 private:
  void ShowHoleCards(std::string_view codes);
  void ShowPremium(std::string_view path, const std::string& premium);
  // False after a fold before the flop, which ends the row.
  bool ShowAction(const Reply& action, const std::vector<std::string>& board);
  void ShowCard(std::string_view path, std::string_view code);
  void ShowActionText(std::string_view path, const Reply& action);
};

}  // namespace quorvel
