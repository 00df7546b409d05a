#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace quorvel {

// The values of assets/theme.xml. An unknown name throws MissingObject, a bad theme BadFile.
Color ThemeColor(std::string_view name);
float ThemeSize(std::string_view name);

// "gold", "#C9A861" or "#C9A86180", with an optional alpha: "gold/0.5".
std::optional<Color> ParseColor(std::string_view text);
// Numbers and theme sizes, added, subtracted and multiplied: "titleBar+2*margin".
std::optional<float> ParseSize(std::string_view text);

}  // namespace quorvel
