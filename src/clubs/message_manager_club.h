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

  // The two common forms of a handler: the reply's message in the clubs' dialog, and the whole
  // reply to a method of one of the club screens.
  static void ShowMessage(const Reply& reply);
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

  // The route tables, each defined beside its screens. "c/createClub" is among the lists'.
  static void ListenToLists();
  static void ListenToClubScreen();
  static void ListenToDetail();
  static void ListenToMembers();
  static void ListenToForms();
};

}  // namespace quorvel
