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

 private:
  // Registers handlers that run only while the club root exists.
  static void Listen(std::span<const Route> routes);

  // The route tables, each defined beside its screens.
  static void ListenToLists();
  static void ListenToClubScreen();
  static void ListenToDetail();
  static void ListenToMembers();
  static void ListenToGifts();
  static void ListenToForms();
};

}  // namespace quorvel
