#pragma once

#include "engine/template/theme.h"
#include "engine/ui/builder.h"

namespace quorvel {

// The palette and the builders of the recharge popup. Positions are from the parent's centre.
struct PayPopupUiKit {
  static inline const Color ColorTitle = ThemeColor("text");
  static inline const Color ColorBody = ColorTitle;
  static inline const Color ColorLabel = ThemeColor("gold");
  static inline const Color ColorMuted = ThemeColor("dim");
  static inline const Color ColorInputText = ColorTitle;
  static inline const Color ColorInputPlaceholder = ThemeColor("faint");
  static inline const Color ColorInputBg = ThemeColor("card");
  static inline const Color ColorInputBorder = ThemeColor("line");
  static inline const Color ColorBtn = ColorLabel;
  static inline const Color ColorBtnText = ThemeColor("ink");
  static inline const Color ColorPanelBg = ThemeColor("raised");
  static inline const Color ColorMask = ThemeColor("payMask");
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
