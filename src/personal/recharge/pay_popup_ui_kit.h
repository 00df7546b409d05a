#pragma once

#include "engine/ui/builder.h"

namespace quorvel {

// The palette and the builders of the recharge popup. Positions are from the parent's centre.
struct PayPopupUiKit {
  static constexpr Color ColorTitle{1, 1, 1};
  static constexpr Color ColorBody{1, 1, 1};
  static constexpr Color ColorLabel{1, 0.92f, 0.35f};
  static constexpr Color ColorMuted{0.95f, 0.95f, 0.95f};
  static constexpr Color ColorInputText{0.1f, 0.12f, 0.16f};
  static constexpr Color ColorInputPlaceholder{0.35f, 0.38f, 0.45f};
  static constexpr Color ColorInputBg{0.96f, 0.97f, 0.98f};
  static constexpr Color ColorBtn{0.72f, 0.52f, 0.18f, 0.95f};
  static constexpr Color ColorPanelBg{0.1f, 0.15f, 0.12f, 0.98f};
  static constexpr Color ColorMask{0, 0, 0, 0.55f};
  static constexpr int kButtonFontSize = 24;

  // One line, which shrinks to its box.
  static Ref<Label> AddText(const Ref<Node>& parent, std::string name, Vec2 position, Vec2 size,
                            int fontSize, Color color, Align align);
  static Ref<Label> AddCenteredText(const Ref<Node>& parent, std::string name, float y, Vec2 size,
                                    int fontSize, Color color);
  // The caption is the child "Text".
  static Ref<Button> AddButton(const Ref<Node>& parent, std::string name, std::string_view caption,
                               Vec2 position, Vec2 size);
  // An address that is not absolute lies under the file base URL.
  static std::string ResolveUrl(const std::string& url);
};

}  // namespace quorvel
