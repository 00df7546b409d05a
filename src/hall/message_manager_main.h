#pragma once

#include "core/net/reply.h"
#include "core/net/transmit.h"
#include "hall/hall_manager.h"

namespace quorvel {

// The hall's reply dispatcher. Its routes stay registered whatever scene is shown.
class MessageManagerMain {
 public:
  static void AddListen();
  // Drops the unread counters and what the last table left for the hall.
  static void ForgetAccount();

  // True for a success. Anything else shows its message in the common dialog.
  static bool Accept(const Reply& reply);

  // The screens that take the rest of "g/QDGetUpdatePar" lie in folders above this one, so app/
  // connects them: the price of a new name (type 3) and of more time at a table (type 5).
  static inline std::function<void(std::string_view par)> onRenamePrice;
  static inline std::function<void(std::string_view par)> onExtensionPrices;

 private:
  // The hall's own route table; those of the folders above it come with HallManager::features.
  static void ListenToGames();
};

}  // namespace quorvel
