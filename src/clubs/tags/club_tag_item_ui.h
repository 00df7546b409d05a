#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/template/theme.h"

namespace quorvel {

// The editable tag chip of the club forms, a toggle with a delete button, and the chips' grid.
class ClubTagItemUi {
 public:
  static constexpr NamedColor TagLabelColor{"onWarmLabel"};
  static constexpr NamedColor TagBgOnColor{"tagOn"};
  static constexpr NamedColor TagBgOffColor{"tagOff"};
  static constexpr NamedColor TagLabelOffColor{"tagOffLabel"};

  // Shows `chip`, switched on, just before the add chip. `onDelete` does the removing itself.
  static void Setup(const Ref<Node>& content, const Ref<Node>& chip, std::string_view tagText,
                    std::function<void()> onDelete);
  // Two columns, or one where they would be too narrow.
  static void EnsureChipLayout(const Ref<Node>& content);
  // True for a chip's delete button and all that is inside it.
  static bool IsDeleteGraphic(const Ref<Node>& node);
};

}  // namespace quorvel
