#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvel {

// What a quick-raise slot may hold: the code that the action bar reads, and its caption.
struct PresetKind {
  std::string_view code;
  std::string_view caption;
};

inline constexpr std::array<PresetKind, 9> kPresetKinds = {{
    {"1/4", "1/4\n底池"},
    {"1/3", "1/3\n底池"},
    {"1/2", "1/2\n底池"},
    {"2/3", "2/3\n底池"},
    {"3/4", "3/4\n底池"},
    {"1X", "1倍\n底池"},
    {"1.5X", "1.5倍\n底池"},
    {"最小加注", "最小加注"},
    {"Allin", "Allin"},
}};

// Empty for an unknown code.
inline std::string_view PresetCaption(std::string_view code) {
  const auto kind = std::ranges::find(kPresetKinds, code, &PresetKind::code);
  return kind == kPresetKinds.end() ? std::string_view() : kind->caption;
}

}  // namespace quorvel
