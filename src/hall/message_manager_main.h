#pragma once

#include "core/net/reply.h"
#include "core/net/transmit.h"
#include "hall/hall_manager.h"

namespace quorvel {

// The hall's reply dispatcher. Its routes stay registered whatever scene is shown.
class MessageManagerMain {
 public:
  static void AddListen();

  // True for a success. Anything else shows its message in the common dialog.
  static bool Accept(const Reply& reply);

  // The common form of a handler: an accepted reply goes to a method of one of the hall's screens.
  // `{"g/QDGamePai", ToScreen(&HallManager::theGamePaiTopPanel, &TheGamePaiTopPanel::SetData)}`
  template <class Screen>
  static Transmit::Callback ToScreen(Ref<Screen> HallManager::*screen,
                                     void (Screen::*method)(const Reply&)) {
    return [screen, method](const Reply& reply) {
      if (Accept(reply)) (*(*HallManager::singleton.*screen).*method)(reply);
    };
  }

 private:
  // The route tables, each defined beside its screens.
  static void ListenToGames();
  static void ListenToRecords();
  static void ListenToPersonal();
  static void ListenToShop();
};

}  // namespace quorvel
