/*
 * Offers the invitation through Facebook and LINE, and closes when a share call reports success.
 * The buttons are found by name at creation and may be missing, so the later steps check for them.
 * Each opening requests the share configuration, restyles both buttons and hides the channels that
 * are unavailable at that moment, without waiting for the reply.
 */
#include "clubs/share/erweima_share_popup.h"

#include "core/net/net_mngr.h"
#include "engine/template/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// The tiles that stand in for a missing icon.
constexpr const char* FacebookIconPath = "img/share_fb";
constexpr const char* LineIconPath = "img/share_line";

// A caption made for a button without one lies below it, and wider on either side.
struct Caption {
  static constexpr int kLeastFontSize = 30;
  // Measured from the button's bottom edge: the caption is 40 units wider than the button and
  // spans from 8 to 52 units below it, so it is 44 tall.
  static constexpr Vec2 kOffsetMin{-20, -52};
  static constexpr Vec2 kOffsetMax{20, -8};
};

}  // namespace

QUORVEL_COMPONENT(erweimaSharePopup);

void erweimaSharePopup::OnCreate() {
  cancelBtn = FindButton("CancelBtn");
  facebookBtn = FindButton("FacebookBtn");
  lineBtn = FindButton("LineBtn");
  if (cancelBtn) cancelBtn->onClick.Connect(this, &erweimaSharePopup::Close);
  BindShare(facebookBtn, SocialShare::Channel::Facebook);
  BindShare(lineBtn, SocialShare::Channel::Line);
}

Ref<Button> erweimaSharePopup::FindButton(std::string_view name) const {
  const Ref<Node> found = node->FindDeep(name);
  return found ? found->Get<Button>() : nullptr;
}

void erweimaSharePopup::BindShare(const Ref<Button>& button, SocialShare::Channel channel) {
  if (!button) return;
  // Earlier handlers are dropped, so that one tap shares once.
  button->onClick.Clear();
  button->onClick.Connect(this, [this, channel] {
    // Text and address are built at the tap, not when the button is bound. If the share call
    // returns false, the popup stays open for another try.
    if (SocialShare::Share(channel, SocialShare::BuildInviteText(), SocialShare::BuildInviteUrl()))
      Close();
  });
}

void erweimaSharePopup::ShowView(Callback<> onComplete) {
  NetMngr::TrySend("g/QDGetShareConfig");
  BasePopup::ShowView(std::move(onComplete));
  RestyleShareButton(facebookBtn, "Facebook", FacebookIconPath, ThemeColor("facebookShare"));
  RestyleShareButton(lineBtn, "LINE", LineIconPath, ThemeColor("lineShare"));
  ApplyShareButtonVisibility();
}

void erweimaSharePopup::ApplyShareButtonVisibility() {
  if (facebookBtn) facebookBtn->SetActive(SocialShare::IsFacebookShareAvailable());
  if (lineBtn) lineBtn->SetActive(SocialShare::IsLineShareAvailable());
}

void erweimaSharePopup::RestyleShareButton(const Ref<Button>& button, std::string_view label,
                                           std::string_view iconPath, Color fallback) {
  if (!button) return;
  const Ref<Image> icon = FindIconImage(button);
  icon->SetActive(true);
  icon->SetEnabled(true);
  if (const Sprite loaded = TryLoadSprite(iconPath)) {
    icon->SetSprite(loaded);
    icon->SetMode(Image::Mode::Simple);
    icon->SetKeepsAspect(true);
    // White leaves the icon its own colours, whereas the white tile below takes on the channel's
    // colour. Both branches set sprite, mode and colour, because the same button is restyled at
    // each opening.
    icon->SetColor(kWhite);
  } else {
    icon->SetSprite(GetRoundedSprite());
    icon->SetMode(Image::Mode::Sliced);
    icon->SetColor(fallback);
  }
  ApplyLabel(button, label);
}

// An image below the button is preferred. The search can also return the button's own image, hence
// the comparison; that one serves only when no child has an image, and a new one is added as the
// last resort.
Ref<Image> erweimaSharePopup::FindIconImage(const Ref<Button>& button) {
  for (const Ref<Image>& image : button->node->GetAllInChildren<Image>()) {
    if (image->node != button->node) return image;
  }
  if (Ref<Image> own = button->node->Get<Image>()) return own;
  return button->node->Add<Image>();
}

void erweimaSharePopup::ApplyLabel(const Ref<Button>& button, std::string_view label) {
  std::vector<Ref<Label>> texts = button->node->GetAllInChildren<Label>();
  // The first label becomes the caption. Any others are emptied and disabled, or the button would
  // show several texts.
  for (size_t i = 1; i < texts.size(); ++i) {
    texts[i]->SetText("");
    texts[i]->SetEnabled(false);
  }
  const Ref<Label> text = texts.empty() ? CreateLabelUnderIcon(button) : texts.front();
  text->SetActive(true);
  text->SetEnabled(true);
  text->SetText(label);
  text->SetAlign(Align::Center);
  text->SetWide(WideText::Overflow);
  text->SetTall(TallText::Overflow);
  // The caption reaches beyond the button and must not catch taps itself.
  text->SetTakesHits(false);
  UiTextCompat::EnsureVisibleLabel(text, Caption::kLeastFontSize);
  // Set after the helper has run, so that white has the last word.
  text->SetColor(kWhite);
}

Ref<Label> erweimaSharePopup::CreateLabelUnderIcon(const Ref<Button>& button) {
  const Ref<Node> under = button->node->AddChild("ShareLabel");
  under->SetAnchors({0, 0}, {1, 0});
  // With the pivot on the top edge and both anchors on the button's bottom edge, the label hangs
  // below the button and follows its width.
  under->SetPivot({0.5f, 1});
  under->SetOffsets(Caption::kOffsetMin, Caption::kOffsetMax);
  return under->Add<Label>();
}

// The kit's white rounded square, tinted per channel.
Sprite erweimaSharePopup::GetRoundedSprite() { return UiTextCompat::GetRoundRectSprite(); }

}  // namespace quorvel
