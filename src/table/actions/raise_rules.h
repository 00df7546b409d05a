#pragma once

#include <string>
#include <string_view>

#include "table/model/chips.h"

namespace quorvel {

// What the user may raise by on this turn. The most is all in.
struct RaiseLimits {
  int least = 0;
  int most = 0;
};

// Reads "40|1500". A part that is missing or no number counts as 0.
RaiseLimits ParseRaiseLimits(std::string_view text);

struct RaisePreset {
  int amount = 0;  // may be more than the user has; the server judges it
  bool usable = true;
  bool isMinimum = false;  // not a share of the pot
};

// The code is "最小加注", "Allin", a multiple of the pot such as "1.5X", or a share such as "2/3".
RaisePreset WorkOutPreset(std::string_view code, int pot, RaiseLimits limits);

// The keypad's amount after a digit, and after its back key. It is written with ten characters at
// most, so that it stays a number.
Chips WithDigit(Chips typed, int digit);
Chips WithoutLastDigit(Chips typed);

}  // namespace quorvel
