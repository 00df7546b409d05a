#pragma once

#include "engine/ui/builder.h"

namespace quorvel {

// The palette and the builders of the recharge popup. Positions are from the parent's centre.
struct PayPopupUiKit {
  // The theme's text, dim, faint, gold, ink, card and raised.
  static constexpr Color ColorTitle{0.949f, 0.929f, 0.878f};
  static constexpr Color ColorBody = ColorTitle;
  static constexpr Color ColorLabel{0.788f, 0.659f, 0.380f};
  static constexpr Color ColorMuted{0.596f, 0.639f, 0.612f};
  static constexpr Color ColorInputText = ColorTitle;
  static constexpr Color ColorInputPlaceholder{0.4f, 0.447f, 0.42f};
  static constexpr Color ColorInputBg{0.098f, 0.137f, 0.122f};
  static constexpr Color ColorInputBorder{0.165f, 0.216f, 0.192f};
  static constexpr Color ColorBtn = ColorLabel;
  static constexpr Color ColorBtnText{0.122f, 0.102f, 0.078f};
  static constexpr Color ColorPanelBg{0.122f, 0.165f, 0.149f};
  static constexpr Color ColorMask{0, 0, 0, 0.62f};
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
