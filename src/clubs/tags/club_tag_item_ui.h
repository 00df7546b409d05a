#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace quorvel {

// The editable tag chip of the club forms, a toggle with a delete button, and the chips' grid.
class ClubTagItemUi {
 public:
  static constexpr Color TagLabelColor{0.22f, 0.12f, 0.05f};
  static constexpr Color TagBgOnColor{0.93f, 0.82f, 0.55f};
  static constexpr Color TagBgOffColor{0.28f, 0.26f, 0.24f};
  static constexpr Color TagLabelOffColor{0.82f, 0.78f, 0.72f};

  // Shows `chip`, switched on, just before the add chip. `onDelete` does the removing itself.
  static void Setup(const Ref<Node>& content, const Ref<Node>& chip, std::string_view tagText,
                    std::function<void()> onDelete);
  // Two columns, or one where they would be too narrow.
  static void EnsureChipLayout(const Ref<Node>& content);
  // True for a chip's delete button and all that is inside it.
  static bool IsDeleteGraphic(const Ref<Node>& node);
};

}  // namespace quorvel
