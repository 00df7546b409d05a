// The repair pass's rules for buttons, which go by their names.
#include <algorithm>

#include "engine/base/strings.h"
#include "engine/template/attributes.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// Their captions are part of their pictures.
bool IsSpriteTextButtonName(std::string_view name) {
  return ContainsAny(name, {"savebtn", "sharebtn"});
}

bool LooksLikeCancelButton(std::string_view name, std::string_view spriteName = {}) {
  return ContainsAny(spriteName, {"取消", "关闭"}) ||
         IsOneOf(name, {"cancel", "close", "closebtn"}) ||
         (Contains(name, "cancel") && Contains(name, "btn"));
}

bool LooksLikeSureButton(std::string_view name, std::string_view spriteName = {}) {
  return ContainsAny(spriteName, {"确定", "确认"}) ||
         IsOneOf(name, {"sure", "confirm", "confirmbtn", "ok", "okbtn", "ensure", "submit",
                        "submitbtn"}) ||
         (Contains(name, "sure") && Contains(name, "btn"));
}

bool LooksLikeBrokenGlyph(std::string_view text) {
  return ToCodePoints(text).find_first_not_of(U"?\u25A1\uFFFD") == std::u32string::npos;
}

// The trimmed caption; empty when there is nothing to read.
std::string ReadableCaption(const Ref<Button>& button) {
  const Ref<Label> label = UiTextCompat::FindButtonLabel(button);
  const std::string caption = label ? Trim(label->Text()) : "";
  return LooksLikeBrokenGlyph(caption) ? "" : caption;
}

Color GuessLabelColor(const Ref<Image>& background) {
  if (!background) return kWhite;
  const Color color = background->GetColor();
  return color.b < 0.7f && color.r + color.g > 1.2f ? ThemeColor("onWarmLabel") : kWhite;
}

}  // namespace

QUORVEL_COMPONENT(SureCaption);
QUORVEL_COMPONENT(OwnLook);

void SureCaption::Configure(const Attributes& attributes) { attributes.Read("sureCaption", text); }

void UiTextCompat::FixButtonIfBlank(const Ref<Button>& button) {
  if (!button) return;
  const std::string name = ToLower(button->node->Name());
  if (IsSpriteTextButtonName(name)) return;
  const std::string parentName = ToLower(button->node->Parent()->Name());
  const Ref<Image> image = button->node->Get<Image>();
  const std::string spriteName = image && image->GetSprite() ? image->GetSprite().Name() : "";

  if (LooksLikeCancelButton(name, spriteName) || LooksLikeCancelButton(parentName)) {
    const std::string caption = ReadableCaption(button);
    const bool closes = Contains(name, "close") || Contains(parentName, "close");
    RestyleDialogButton(button, caption.empty() && closes ? "关闭" : caption, true);
  } else if (LooksLikeSureButton(name, spriteName) || LooksLikeSureButton(parentName)) {
    const std::string caption = ReadableCaption(button);
    const Ref<SureCaption> fallback = button->node->GetInParents<SureCaption>();
    RestyleDialogButton(button, caption.empty() && fallback ? fallback->text : caption, false);
  } else if (Contains(name, "login")) {
    FixLoginButton(button);
  }
}

void UiTextCompat::FixLoginButton(const Ref<Button>& button) {
  if (!ReadableCaption(button).empty()) return ActivateText(FindButtonLabel(button));
  EnsureButtonLabel(button, "登录");
  const Ref<Label> label = FindButtonLabel(button);
  label->AllowOverflow();
  label->SetTakesHits(false);
  label->SetColor(GuessLabelColor(ButtonImage(button)));
}

Ref<Label> UiTextCompat::FindButtonLabel(const Ref<Button>& button) {
  if (!button) return nullptr;
  for (const char* name : {"Text", "Tip", "Label"}) {
    if (const Ref<Node> child = button->Find(name)) return child->Get<Label>();
  }
  return button->node->GetInChildren<Label>();
}

Ref<Label> UiTextCompat::FindOrCreateButtonLabel(const Ref<Button>& button) {
  Ref<Label> label = FindButtonLabel(button);
  if (label || !button) return label;
  return FindOrBuild(button->node, "Text").node->GetOrAdd<Label>();
}

Ref<Image> UiTextCompat::ButtonImage(const Ref<Button>& button) {
  const Ref<Image> target = button->TargetGraphic().As<Image>();
  return target ? target : button->node->Get<Image>();
}

}  // namespace quorvel
