#pragma once

#include <span>

#include "clubs/club_manager.h"
#include "core/net/reply.h"
#include "core/net/transmit.h"

namespace quorvel {

// The clubs' reply dispatcher. Outside the scene "Main" its replies are dropped.
class MessageManagerClub {
 public:
  static void AddListen();

  // The reply's message in the clubs' dialog.
  static void ShowMessage(const Reply& reply);
  // Shows the text there after a second.
  static void Wait(std::string text);
  // The common form of a handler: the reply goes to a method of one of the club screens.
  template <class Screen>
  static Transmit::Callback ToScreen(Ref<Screen> ClubManager::*screen,
                                     void (Screen::*method)(const Reply&)) {
    return [screen, method](const Reply& reply) {
      (*(*ClubManager::clubManager.*screen).*method)(reply);
    };
  }

 private:
  // Registers handlers that run only while the club root exists.
  static void Listen(std::span<const Route> routes);

  // The route tables, each defined beside its screens.
  static void ListenToLists();
  static void ListenToClubScreen();
  static void ListenToDetail();
  static void ListenToMembers();
  static void ListenToForms();
};

}  // namespace quorvel
