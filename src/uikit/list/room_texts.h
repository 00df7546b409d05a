#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// "5|10|1" reads "5/10(1)". A missing part reads 0.
std::string RoomBlindsText(std::string_view stakes);
// "6|9" reads "6/9".
std::string RoomSeatsText(std::string_view seats, std::string_view missingSeats = "0");
// With markup; empty for an unknown state.
std::string_view RoomStateText(std::string_view state);

}  // namespace quorvel
