#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace quorvel {

// The values of assets/theme.xml. An unknown name throws MissingObject, a bad theme BadFile.
Color ThemeColor(std::string_view name);
float ThemeSize(std::string_view name);

// A theme colour by name, read where it is used: a class's colour constants exist before the
// theme can be read, and a bad theme must fail where it can be reported.
class NamedColor {
 public:
  constexpr explicit NamedColor(std::string_view name) : name(name) {}
  operator Color() const { return ThemeColor(name); }
  Color WithAlpha(float alpha) const { return ThemeColor(name).WithAlpha(alpha); }

 private:
  std::string_view name;
};

// "gold", "#C9A861" or "#C9A86180", with an optional alpha: "gold/0.5".
std::optional<Color> ParseColor(std::string_view text);
// Numbers and theme sizes, added, subtracted and multiplied: "titleBar+2*margin".
std::optional<float> ParseSize(std::string_view text);

}  // namespace quorvel
