#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quorvel {

// A stretch of text between tags, with what the tags around it ask for.
struct MarkupRun {
  std::string_view text;
  std::optional<Color> color;
  std::optional<int> size;
};

// Whatever is not a known tag is text. The runs point into `text`.
std::vector<MarkupRun> ParseMarkup(std::string_view text);

}  // namespace quorvel
