#pragma once

#include <vector>

#include "core/net/transmit.h"

namespace quorvel {

class GameUIManager;
class HallManager;

// What the profile, settings and services screens add to the hall.
void FindPersonalScreens(HallManager& hall);
std::vector<Route> PersonalRoutes();
// Slides up the built-in pictures; `mode` is a HeadPicker::Mode.
void OpenSystemHeadPicker(HallManager& hall, int mode);

// What the shops and payments add to the hall and to the table.
void FindShopScreens(HallManager& hall);
void FindShopScreens(GameUIManager& table);
std::vector<Route> ShopRoutes();

}  // namespace quorvel
