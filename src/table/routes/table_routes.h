#pragma once

#include <vector>

#include "core/net/transmit.h"

namespace quorvel {

// The table's routes by topic. Each list is defined beside the panels that it feeds.

// Entering, the room's state and clock, leaving, notices, and the owner's "<ToDealWith>".
std::vector<Route> RoomRoutes();
// Sitting down, standing up, the kept seat, trustee mode, the dealer button, "<VMAddColdTime>".
std::vector<Route> SeatRoutes();
// The deal, bets, pots, board, showdown, winners and the end of the hand.
std::vector<Route> HandRoutes();
// "g/gameReview".
std::vector<Route> ReplayRoutes();

// The start button, both turn pushes, and the replies to the user's own actions.
std::vector<Route> ActionBarRoutes();
// Top-up, the advertising reward, and the wait for the owner's approval.
std::vector<Route> BuyInRoutes();
// The rest of the board, and the current record.
std::vector<Route> ButtonBarRoutes();

// These, then those of the table's features (GameUIManager::features).
std::vector<Route> AllTableRoutes();

// A route is ungated unless its handler is wrapped in one of these two.

// Drops the message while the ready gate is closed.
Transmit::Callback WhenReady(Transmit::Callback handler);
// The same for an operation of one of the table's singletons.
template <class Target>
Transmit::Callback WhenReady(void (Target::*operation)(const Reply&)) {
  return WhenReady([operation](const Reply& reply) { (*Target::_instance.*operation)(reply); });
}
// Keeps the message until a table is ready.
Transmit::Callback Deferred(Transmit::Callback handler);

// The handlers that many routes share.
namespace table_reply {

// Only "0" is a refusal. It shows its message in the common dialog, and gives true.
bool ShowRefusal(const Reply& reply);
void ShowDialog(const Reply& reply);
void ShowToast(const Reply& reply);
inline void Ignore(const Reply&) {}

}  // namespace table_reply
}  // namespace quorvel
