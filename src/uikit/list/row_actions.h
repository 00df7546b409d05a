#pragma once

#include <string>

#include "engine/scene/signal.h"

namespace quorvel {

// What the buttons of list rows do.
struct RowActions {
  // A game by its number, or an entertainment room by its row's id.
  static void EnterTable(const std::string& id);
  // A friend request when `type` is "2", otherwise a request to join the club.
  static void AnswerRequest(std::string_view type, const std::string& id, std::string_view clubId,
                            bool agree);
  static void AnswerBuyIn(const std::string& id, bool agree);
  static void ReviewHand(const std::string& id);

  // These two open screens of higher layers, which listen for the id.
  static inline Signal<std::string> onOpenGameRecord;
  static inline Signal<std::string> onOpenFriend;
};

}  // namespace quorvel
