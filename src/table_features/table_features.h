#pragma once

#include <string_view>
#include <vector>

#include "core/net/transmit.h"

namespace quorvel {

class GameUIManager;

// What the table's features add to its root, each defined beside its panels.

void FindInsurancePanels(GameUIManager& table);
// The short deck has a popup of rules of its own.
void ChooseInsuranceRules(GameUIManager& table);
std::vector<Route> InsuranceRoutes();

void FindReviewAndGuessPanels(GameUIManager& table);
// Offers the review after a hand, in an entertainment room only.
void ShowHandPaiPuEntry(GameUIManager& table, std::string_view tip);
// "g/roundReview".
std::vector<Route> ReviewRoutes();
std::vector<Route> GuessRoutes();

void FindAdminPanels(GameUIManager& table);
// The owner's administration, pausing and dissolving, and the side menu's "g/getMyInfo".
std::vector<Route> AdminRoutes();

// Settings, sharing, the side menu, hand rankings and the card picker.
void FindSidePanels(GameUIManager& table);

}  // namespace quorvel
