#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/template/theme.h"

namespace quorvel {

class Button;
class Image;
class InputField;
class Label;

// The repair pass that every screen goes through, and the common looks of labels and buttons.
// Every operation does nothing for an empty Ref.
class UiTextCompat {
 public:
  // Paixing is the type of a hand, such as two pairs.
  static constexpr NamedColor PaixingBannerBg{"paixingBanner"};
  static constexpr NamedColor PaixingBannerText{"paixingBannerText"};
  static constexpr NamedColor FeltLabel{"feltLabel"};
  static constexpr NamedColor TablePassIdle{"tablePassIdle"};
  static constexpr NamedColor TableAutoIdle{"tableAutoIdle"};
  static constexpr NamedColor TableLabel{"tableLabel"};
  static constexpr NamedColor DialogSureBg{"dialogSure"};
  static constexpr NamedColor DialogSureLabel{"dialogSureLabel"};
  static constexpr NamedColor KeypadSureBg{"keypadSure"};
  static constexpr NamedColor KeypadSureLabel{"keypadSureLabel"};
  static constexpr NamedColor DialogCancelBg{"dialogCancel"};
  static constexpr NamedColor DialogCancelLabel{"white"};

  // Repairs the labels, buttons, inputs and scroll views of a subtree, hidden ones too. Without
  // `force` a root is repaired only once.
  static void FixRoot(const Ref<Node>& root, bool force = false);
  static void FixTextGhosting(const Ref<Label>& text);
  // What GetAllInChildren<Label> gives, for less on a large subtree.
  static std::vector<Ref<Label>> LabelsIn(const Ref<Node>& root);
  static void FixInputField(const Ref<InputField>& field);
  static void FixScrollRectMasks(const Ref<Node>& root);

  // Shown, opaque, unwrapped, deaf to taps and at least that size; near-black turns white.
  static void EnsureVisibleLabel(const Ref<Label>& text, int minSize);
  static void ActivateText(const Ref<Label>& text);
  static void DestroyTextEffects(const Ref<Label>& text);
  static void AddHairlineOutline(const Ref<Label>& text);
  static void StyleOnDarkButton(const Ref<Label>& text);
  static void StyleBalanceLabel(const Ref<Label>& text);
  static void StylePaixingLabel(const Ref<Label>& text);
  static bool LooksLikePaixingBanner(const Ref<Image>& image);
  static void RestylePaixingBannerBg(const Ref<Image>& image);

  // These leave a flat shape with one caption, and switch off all other images and labels in the
  // button. An empty caption changes nothing.
  static void RestyleSpriteTextButton(const Ref<Button>& button, std::string_view caption,
                                      Color bgColor, Color labelColor = kWhite, int fontSize = 32,
                                      bool circle = false);
  static void RestyleCircleActionButton(const Ref<Button>& button, std::string_view caption,
                                        Color bgColor, Color labelColor);
  static void RestyleRoundRectButton(const Ref<Button>& button, std::string_view caption,
                                     Color bgColor, Color labelColor, int fontSize);
  // Here an empty caption reads "取消" or "确定".
  static void RestyleDialogButton(const Ref<Button>& button, std::string_view caption,
                                  bool isCancel);
  // Only the background.
  static void SolidifyCircleBg(const Ref<Button>& button, Color bgColor);
  static void EnsureButtonLabel(const Ref<Button>& button, std::string_view text);
  // The label of the child "Text", "Tip" or "Label"; without those, the first one below.
  static Ref<Label> FindButtonLabel(const Ref<Button>& button);
  static Ref<Label> FindOrCreateButtonLabel(const Ref<Button>& button);

  // Shows the picture untinted and in its own shape; a missing one changes nothing.
  static void ApplySprite(const Ref<Image>& image, std::string_view resourcePath);
  static void ApplySprite(const Ref<Image>& image, const Sprite& sprite);

  // An image without a sprite draws the same shapes, and sharper.
  static const Sprite& GetWhiteSprite();
  static const Sprite& GetCircleSprite();
  static const Sprite& GetRoundRectSprite();

 private:
  static void FixButtonIfBlank(const Ref<Button>& button);
  static void FixLoginButton(const Ref<Button>& button);
  // Darkens a label that lies on a hand-type banner; false for any other.
  static bool ApplyReadableContrast(const Ref<Label>& text);
  static Ref<Image> ButtonImage(const Ref<Button>& button);
};

// Gives the blank confirm buttons below it a caption other than "确定":
// `with="SureCaption" sureCaption="确认带入"`.
class SureCaption : public Component {
 public:
  std::string text;

 private:
  void Configure(const Attributes& attributes) override;
};

// Marks a control whose template gives it its finished look, one that the repair pass would undo
// (outlined captions, a confirm button in other colours than a dialog's): the pass leaves the
// control and every label in it as they are written.
class OwnLook : public Component {
 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<OwnLook>(); }
};

}  // namespace quorvel
