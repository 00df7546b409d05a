// The common looks of buttons, labels and banners.
#include <algorithm>

#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr int kButtonFontSize = 32;
constexpr int kTableFontSize = 22;
constexpr int kBalanceFontSize = 24;
constexpr float kButtonRadius = 16;
constexpr float kFullyRound = 10000;  // a radius is held to half the shorter side
constexpr float kLightLabel = 2.2f;
constexpr float kHairlineWidth = 0.5f;

void Flatten(const Ref<Image>& image, Color color) {
  image->SetSprite({});
  image->SetMode(Image::Mode::Simple);
  image->SetColor(color);
}

void MakePlainLine(const Ref<Label>& text, Color color, Align align) {
  UiTextCompat::DestroyTextEffects(text);
  text->SetBold(false);
  text->SetColor(color);
  text->SetAlign(align);
  text->AllowOverflow();
  text->SetTakesHits(false);
}

void KeepOnly(const Ref<Node>& button, const Ref<Image>& background, const Ref<Label>& caption) {
  for (const Ref<Image>& image : button->GetAllInChildren<Image>()) {
    image->SetEnabled(image == background);
  }
  for (const Ref<Label>& label : button->GetAllInChildren<Label>()) {
    if (label == caption) continue;
    label->SetText("");
    label->SetEnabled(false);
    if (!caption->node->IsInside(label->node)) label->SetActive(false);
  }
}

}  // namespace

void UiTextCompat::RestyleSpriteTextButton(const Ref<Button>& button, std::string_view caption,
                                           Color bgColor, Color labelColor, int fontSize,
                                           bool circle) {
  if (!button || caption.empty()) return;
  const Ref<Image> background = ButtonImage(button);
  if (background) {
    Flatten(background, bgColor);
    background->SetRadius(circle ? kFullyRound : kButtonRadius);
  }

  const Ref<Label> label = FindOrCreateButtonLabel(button);
  label->SetText(caption);
  label->SetFontSize(fontSize > 0 ? fontSize : kButtonFontSize);
  MakePlainLine(label, labelColor, Align::Center);
  if (labelColor.r + labelColor.g + labelColor.b > kLightLabel) AddHairlineOutline(label);
  if (label->node != button->node) {
    ActivateText(label);
    label->node->BringToFront();
    label->node->Stretch();
    label->node->SetScale(1);
  }
  KeepOnly(button->node, background, label);
}

void UiTextCompat::RestyleCircleActionButton(const Ref<Button>& button, std::string_view caption,
                                             Color bgColor, Color labelColor) {
  RestyleSpriteTextButton(button, caption, bgColor, labelColor, kTableFontSize, true);
}

void UiTextCompat::RestyleRoundRectButton(const Ref<Button>& button, std::string_view caption,
                                          Color bgColor, Color labelColor, int fontSize) {
  if (!button || caption.empty()) return;
  RestyleSpriteTextButton(button, caption, bgColor, labelColor, fontSize);
  if (const Ref<Image> background = ButtonImage(button)) background->SetTakesHits(true);
}

void UiTextCompat::RestyleDialogButton(const Ref<Button>& button, std::string_view caption,
                                       bool isCancel) {
  if (caption.empty()) caption = isCancel ? "取消" : "确定";
  RestyleSpriteTextButton(button, caption, isCancel ? DialogCancelBg : DialogSureBg,
                          isCancel ? DialogCancelLabel : DialogSureLabel);
}

void UiTextCompat::SolidifyCircleBg(const Ref<Button>& button, Color bgColor) {
  const Ref<Image> background = button ? ButtonImage(button) : nullptr;
  if (!background) return;
  Flatten(background, bgColor);
  background->SetRadius(kFullyRound);
}

void UiTextCompat::EnsureButtonLabel(const Ref<Button>& button, std::string_view text) {
  const Ref<Label> label = FindOrCreateButtonLabel(button);
  if (!label) return;
  ActivateText(label);
  DestroyTextEffects(label);
  label->SetFontSize(std::max(label->FontSize(), kButtonFontSize));
  label->SetAlign(Align::Center);
  label->SetColor(kWhite);
  label->SetText(text);
}

void UiTextCompat::AddHairlineOutline(const Ref<Label>& text) {
  if (text && !text->Outline())
    text->SetOutline(TextOutline{ThemeColor("hairlineOutline"), kHairlineWidth});
}

void UiTextCompat::StyleOnDarkButton(const Ref<Label>& text) {
  if (!text) return;
  ActivateText(text);
  MakePlainLine(text, TableLabel, Align::Center);
  AddHairlineOutline(text);
}

void UiTextCompat::StyleBalanceLabel(const Ref<Label>& text) {
  if (!text) return;
  MakePlainLine(text, kWhite, Align::Left);
  text->SetFontSize(std::max(text->FontSize(), kBalanceFontSize));
  ActivateText(text);
}

void UiTextCompat::StylePaixingLabel(const Ref<Label>& text) {
  if (!text) return;
  text->SetFontSize(std::max(text->FontSize(), kTableFontSize));
  MakePlainLine(text, FeltLabel, Align::Center);
  if (!ApplyReadableContrast(text)) AddHairlineOutline(text);
}

bool UiTextCompat::ApplyReadableContrast(const Ref<Label>& text) {
  const Ref<Image> behind = text->node->Parent()->Get<Image>();
  const Ref<Image> own = text->node->Get<Image>();
  if (!LooksLikePaixingBanner(behind) && !LooksLikePaixingBanner(own)) return false;
  RestylePaixingBannerBg(behind ? behind : own);
  text->SetColor(PaixingBannerText);
  return true;
}

bool UiTextCompat::LooksLikePaixingBanner(const Ref<Image>& image) {
  if (!image) return false;
  const std::string& name = image->node->Name();
  const Sprite& sprite = image->GetSprite();
  return ToLower(name) == "paixing" || Contains(name, "牌型") ||
         (sprite && Contains(sprite.Name(), "牌型"));
}

void UiTextCompat::RestylePaixingBannerBg(const Ref<Image>& image) {
  if (image) Flatten(image, PaixingBannerBg);
}

void UiTextCompat::ApplySprite(const Ref<Image>& image, std::string_view resourcePath) {
  if (!resourcePath.empty()) ApplySprite(image, TryLoadSprite(resourcePath));
}

void UiTextCompat::ApplySprite(const Ref<Image>& image, const Sprite& sprite) {
  if (!image || !sprite) return;
  image->SetEnabled(true);
  image->SetActive(true);
  image->SetSprite(sprite);
  image->SetMode(Image::Mode::Simple);
  image->SetKeepsAspect(true);
  image->SetColor(kWhite);
}

}  // namespace quorvel
