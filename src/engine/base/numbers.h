#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, without the locale.
namespace quorvel {

// The whole text must be the number; blanks around it and a sign are allowed. A value that does
// not fit gives none, and so do "nan" and "inf".
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Up to 15 significant digits for a double and 7 for a float: "1", "0.5", "1E+20".
std::string NumberText(double value);
std::string NumberText(float value);

// The whole part, held to the range of int; NaN gives 0.
int ToInt(double value);

}  // namespace quorvel
