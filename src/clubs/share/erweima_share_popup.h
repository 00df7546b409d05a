#pragma once

#include "core/shell/popups/base_popup.h"
#include "device/share/social_share.h"
#include "engine/render/sprite.h"

namespace quorvel {

class Button;
class Image;
class Label;

// The share sheet: sends the service's invitation through LINE or Facebook. It needs no club.
class erweimaSharePopup : public BasePopup {
 public:
  void ShowView(Callback<> onComplete = {}) override;

  // Gives a channel's button its icon, or a rounded tile in `fallback` when the icon is missing,
  // and one caption. Nothing for a missing button.
  static void RestyleShareButton(const Ref<Button>& button, std::string_view label,
                                 std::string_view iconPath, Color fallback);
  // A white tile with rounded corners, for the fallback colour.
  static Sprite GetRoundedSprite();

 private:
  void OnCreate() override;
  void BindShare(const Ref<Button>& button, SocialShare::Channel channel);
  void ApplyShareButtonVisibility();
  Ref<Button> FindButton(std::string_view name) const;

  static Ref<Image> FindIconImage(const Ref<Button>& button);
  static void ApplyLabel(const Ref<Button>& button, std::string_view label);
  static Ref<Label> CreateLabelUnderIcon(const Ref<Button>& button);

  Ref<Button> cancelBtn;
  Ref<Button> facebookBtn;
  Ref<Button> lineBtn;
};

}  // namespace quorvel
