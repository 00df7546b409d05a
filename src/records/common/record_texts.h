#pragma once

#include <string>
#include <string_view>

// Texts that the record screens make of the server's values. A value that does not parse is given
// back as received.
namespace quorvel {

// Of "2024-05-08 14:30:00": "05月08日", "14:30" (empty for anything but a date) and "05/08/14:30".
std::string DayText(std::string_view date);
std::string ClockText(std::string_view date);
std::string DayAndClockText(std::string_view date);

// Up to seven significant digits: "3.0" reads "3".
std::string DecimalText(std::string_view number);
// "0.333" reads "33.3%".
std::string PercentText(std::string_view fraction);
// In whole percent, an exact half going to the even neighbour; "0%" of nothing.
std::string ShareText(int part, int whole);

}  // namespace quorvel
