// The password popup's screen, which is built in code.
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "personal/settings/set_login_password_popup.h"

namespace quorvel {
namespace {

// Counted from the panel's centre, but for the panel's own height.
struct Heights {
  // The forms fill these by position, so the order here must match theirs. Positive values lie
  // above the centre: a title at 250 in a panel 620 high sits 60 below its top edge.
  float panelHeight, titleY, hintY, passwordY, confirmY, tipY, buttonsY;
};

// What differs between the two dialogs.
struct Form {
  // The texts differ because only one form speaks of a password that already exists.
  const char* title;
  const char* hint;
  const char* confirmPlaceholder;
  Heights heights;
};

// The fields are 82 apart: 114 for the old password, then 32 and -50. At 68 high, that leaves 14
// between them.
constexpr Form kChangeForm{"修改登录密码",
                           "修改后请用新密码登录；第三方登录仍可用",
                           "请再次输入新密码",
                           {620, 250, 196, 32, -50, -112, -220}};
// Without the old password's field the panel is 120 lower. Its two fields are 80 apart, which
// leaves 12 between them.
constexpr Form kSetForm{"设置登录密码",
                        "设置后可用用户ID+密码登录；也可继续用第三方登录",
                        "请再次输入密码",
                        {500, 194, 142, 62, -18, -76, -164}};
// What both dialogs share.
struct Popup {
  // Used in change mode only, so it is not among the heights of both forms.
  static constexpr float kOldPasswordY = 114;
  static constexpr float kPanelWidth = 600;
  static constexpr float kBorder = 1.5f;
  static constexpr float kBorderAlpha = 0.6f;
  // Taken off the panel's width, so labels are 540 wide and keep 30 free on each side.
  static constexpr float kLabelInset = 60;
  static constexpr float kLabelHeight = 48;
  static constexpr int kHintFontSize = 22;
  static constexpr int kTipFontSize = 24;
  static constexpr Vec2 kFieldSize{520, 68};
  static constexpr int kFieldFontSize = 28;
  static constexpr int kPlaceholderFontSize = 26;
  static constexpr Insets kFieldText{24, 4, 24, 4};
  static constexpr float kRadius = 16;
  static constexpr Vec2 kButtonSize{250, 88};
  static constexpr int kButtonFontSize = 32;
  // Buttons 250 wide with centres at -139 and 139 leave 28 between them and 36 to the panel's
  // edges.
  static constexpr float kButtonX = 139;
};

Ref<Label> AddLabel(const Ref<Node>& panel, const char* name, float y, const char* text, int size,
                    Color color) {
  Ref<Label> label =
      Build(panel, name)
          .Centered({0, y}, {Popup::kPanelWidth - Popup::kLabelInset, Popup::kLabelHeight})
          .AsLabel(text, size, color);
  // The tip can be a message from the server of unknown length, so lines must be able to wrap.
  label->SetWide(WideText::Wrap);
  return label;
}

// Drawn like the text inputs of the screens behind it.
Ref<InputField> AddField(const Ref<Node>& panel, const char* name, float y,
                         const char* placeholder) {
  Ref<InputField> field =
      Build(panel, name)
          .Centered({0, y}, Popup::kFieldSize)
          .AsInputField(placeholder, Popup::kFieldFontSize, ThemeColor("card"), Popup::kRadius);
  // Each field of this dialog holds a password.
  field->SetMasked(true);
  field->node->Get<Image>()->SetBorder(Popup::kBorder, ThemeColor("line"));
  field->Placeholder()->SetFontSize(Popup::kPlaceholderFontSize);
  // Typed text and placeholder get the same insets, so both start at the same place.
  for (const Ref<Node>& label : field->node->Children()) label->Stretch(Popup::kFieldText);
  return field;
}

// Sized and coloured like the buttons of the common dialog.
Ref<Button> AddButton(const Ref<Node>& panel, const char* name, Vec2 position, const char* caption,
                      Color captionColor, Color color) {
  // The button is returned without an action; the caller connects it.
  return Build(panel, name)
      .Centered(position, Popup::kButtonSize)
      .AsButton(caption, Popup::kButtonFontSize, captionColor, color, Popup::kRadius);
}

}  // namespace

// Needs changeMode to be set beforehand, which EnsureUiOnCurrentCanvas does. It replaces the
// references to the fields and the tip, so code that runs afterwards works on the new dialog.
void SetLoginPasswordPopup::BuildUi(const Ref<Node>& canvas) {
  const Form& form = changeMode ? kChangeForm : kSetForm;
  const Heights& at = form.heights;
  // Everything below hangs from this node, so hiding or destroying it takes the whole dialog
  // along.
  root = Build(canvas, "SetLoginPassword").AsImage(ThemeColor("passwordShade"))->node;
  const Ref<Node> panel = Build(root, "Panel")
                              .Centered({}, {Popup::kPanelWidth, at.panelHeight})
                              .AsImage(ThemeColor("raised"), ThemeSize("margin"))
                              ->node;
  panel->Get<Image>()->SetBorder(Popup::kBorder, ThemeColor("gold").WithAlpha(Popup::kBorderAlpha));
  AddLabel(panel, "Title", at.titleY, form.title, static_cast<int>(ThemeSize("heading")),
           ThemeColor("text"));
  AddLabel(panel, "Hint", at.hintY, form.hint, Popup::kHintFontSize, ThemeColor("dim"));
  // The other form leaves oldPwdInput unset or stale, so it may be read only after a test of
  // changeMode, as FindProblem and OnSubmit do.
  if (changeMode) oldPwdInput = AddField(panel, "Old", Popup::kOldPasswordY, "请输入原密码");
  pwdInput = AddField(panel, "New", at.passwordY, "请输入新密码(6~32位)");
  confirmInput = AddField(panel, "Repeat", at.confirmY, form.confirmPlaceholder);
  // Starts empty; ShowTip fills it with input problems, progress and the server's refusals.
  tip = AddLabel(panel, "Tip", at.tipY, "", Popup::kTipFontSize, ThemeColor("passwordTip"));
  // Cancel only hides the dialog, so the next Show in this scene can use it again if the mode is
  // the same.
  AddButton(panel, "Cancel", {-Popup::kButtonX, at.buttonsY}, "取消", ThemeColor("text"),
            ThemeColor("slate"))
      ->onClick.Connect(this, &SetLoginPasswordPopup::Close);
  AddButton(panel, "Ok", {Popup::kButtonX, at.buttonsY}, "确定", ThemeColor("ink"),
            ThemeColor("gold"))
      ->onClick.Connect(this, &SetLoginPasswordPopup::OnSubmit);
}

}  // namespace quorvel
