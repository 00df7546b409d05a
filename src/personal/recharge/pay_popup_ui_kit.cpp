#include "personal/recharge/pay_popup_ui_kit.h"

#include "core/shell/static_data.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"

namespace quorvel {

Ref<Label> PayPopupUiKit::AddText(const Ref<Node>& parent, std::string name, Vec2 position,
                                  Vec2 size, int fontSize, Color color, Align align) {
  Ref<Label> label =
      Build(parent, std::move(name)).Centered(position, size).AsLabel("", fontSize, color, align);
  label->SetWide(WideText::Shrink);
  return label;
}

Ref<Label> PayPopupUiKit::AddCenteredText(const Ref<Node>& parent, std::string name, float y,
                                          Vec2 size, int fontSize, Color color) {
  return AddText(parent, std::move(name), {0, y}, size, fontSize, color, Align::Center);
}

Ref<Button> PayPopupUiKit::AddButton(const Ref<Node>& parent, std::string name,
                                     std::string_view caption, Vec2 position, Vec2 size) {
  return Build(parent, std::move(name))
      .Centered(position, size)
      .AsButton(caption, kButtonFontSize, kButtonTextColor, ColorBtn,
                PayPopupLayout::kButtonRadius);
}

std::string PayPopupUiKit::ResolveUrl(const std::string& url) {
  std::string base = StaticData::FileBaseUrl();
  if (url.empty() || base.empty() || HasWebScheme(url)) {
    return url;
  }
  while (base.ends_with('/')) base.pop_back();
  return base + (url.starts_with('/') ? "" : "/") + url;
}

}  // namespace quorvel
