#pragma once

#include "engine/template/theme.h"
#include "engine/ui/builder.h"

namespace quorvel {

// The measures of the recharge popup, from the centre of the parent; y is up.
struct PayPopupLayout {
  static constexpr float PanelW = 600;
  static constexpr float PanelH = 760;
  static constexpr float kPanelRadius = 24;
  static constexpr float kBorder = 1.5f;
  static constexpr float kPanelBorderAlpha = 0.35f;
  // As wide as the cards behind it, which also brings its small print to a readable size.
  static constexpr float kPanelScale = 1.12f;
  static constexpr Vec2 kClosePlace{0, -340};
  static constexpr Vec2 kCloseSize{220, 52};

  static constexpr float kTitleY = 336;
  static constexpr Vec2 kTitleSize{520, 44};
  static constexpr int kTitleFontSize = 34;
  static constexpr float kSummaryY = 294;
  static constexpr Vec2 kSummarySize{540, 28};
  static constexpr int kSmallFontSize = 20;
  static constexpr float kTabBarY = 256;
  static constexpr Vec2 kTabBarSize{520, 40};
  static constexpr float kTabX = 130;
  static constexpr Vec2 kTabSize{200, 40};
  static constexpr float kLineBottom = -2;
  static constexpr float kDividerHeight = 1.5f;
  static constexpr float kMarkHeight = 3;
  static constexpr float kMarkInset = 48;
  static constexpr float kMarkRadius = 1.5f;

  static constexpr float kFirstRowY = 204;
  static constexpr float kSwitcherHeight = 40;
  static constexpr float kSwitcherStep = 44;
  static constexpr Vec2 kChannelSize{360, 28};
  static constexpr int kChannelFontSize = 22;
  static constexpr float kArrowX = 240;
  static constexpr Vec2 kArrowSize{52, 40};
  static constexpr float kRowWidth = 540;
  static constexpr float RowH = 36;
  static constexpr float AccountRowH = 56;
  static constexpr float kRowGap = 8;
  static constexpr float kLabelX = -195;
  static constexpr float LabelW = 130;
  static constexpr float kValueX = 21;
  static constexpr float ValueW = 270;
  static constexpr int kAccountFontSize = 18;
  static constexpr float kCopyX = 228;
  static constexpr Vec2 kCopySize{116, 40};
  static constexpr float kRemarkY = -148;
  static constexpr Vec2 kRemarkSize{520, 44};
  static constexpr float kTxInputY = -208;
  static constexpr Vec2 kTxInputSize{480, 52};
  static constexpr int kTxInputFontSize = 24;
  static constexpr float kTxInputRadius = 10;
  static constexpr float kSubmitY = -274;
  static constexpr Vec2 kSubmitSize{360, 60};

  static constexpr Vec2 kQrPlace{0, -44};
  static constexpr Vec2 kQrSize{120, 120};
  static constexpr Vec2 kQrHintSize{480, 26};
  static constexpr Vec2 kEmptyIconPlace{0, 64};
  static constexpr Vec2 kEmptyIconSize{80, 80};
  static constexpr float kAccountToQr = 84;

  static constexpr float kGatewayTipY = 130;
  static constexpr Vec2 kGatewayTipSize{500, 172};
  static constexpr Vec2 kArtPlace{0, -70};
  static constexpr Vec2 kArtSize{160, 160};
  static constexpr Vec2 kGatewayPaySize{300, 60};

  static constexpr float kButtonRadius = 10;
};

// The palette and the builders of the recharge popup. Positions are from the parent's centre.
struct PayPopupUiKit {
  static constexpr NamedColor ColorTitle{"text"};
  static constexpr NamedColor ColorBody = ColorTitle;
  static constexpr NamedColor ColorLabel{"gold"};
  static constexpr NamedColor ColorMuted{"dim"};
  static constexpr NamedColor ColorInputText = ColorTitle;
  static constexpr NamedColor ColorInputPlaceholder{"faint"};
  static constexpr NamedColor ColorInputBg{"card"};
  static constexpr NamedColor kInputBorderColor{"line"};
  static constexpr NamedColor ColorBtn = ColorLabel;
  static constexpr NamedColor kButtonTextColor{"ink"};
  static constexpr NamedColor ColorPanelBg{"raised"};
  static constexpr NamedColor ColorMask{"payMask"};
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
