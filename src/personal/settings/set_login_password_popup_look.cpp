// The password popup's screen, which is built in code.
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "personal/settings/set_login_password_popup.h"

namespace quorvel {
namespace {

// Counted from the panel's centre, but for the panel's own height.
struct Heights {
  float panelHeight, titleY, hintY, passwordY, confirmY, tipY, buttonsY;
};

// What differs between the two dialogs.
struct Form {
  const char* title;
  const char* hint;
  const char* confirmPlaceholder;
  Heights heights;
};

constexpr Form kChangeForm{"修改登录密码",
                           "修改后请用新密码登录；第三方登录仍可用",
                           "请再次输入新密码",
                           {620, 250, 196, 32, -50, -112, -220}};
constexpr Form kSetForm{"设置登录密码",
                        "设置后可用用户ID+密码登录；也可继续用第三方登录",
                        "请再次输入密码",
                        {500, 194, 142, 62, -18, -76, -164}};
constexpr float kOldPasswordY = 114;
constexpr float kPanelWidth = 600;
constexpr float kFieldWidth = 520;
constexpr float kRadius = 16;

Ref<Label> AddLabel(const Ref<Node>& panel, const char* name, float y, const char* text, int size,
                    Color color) {
  Ref<Label> label =
      Build(panel, name).Centered({0, y}, {kPanelWidth - 60, 48}).AsLabel(text, size, color);
  label->SetWide(WideText::Wrap);
  return label;
}

// Drawn like the text inputs of the screens behind it.
Ref<InputField> AddField(const Ref<Node>& panel, const char* name, float y,
                         const char* placeholder) {
  Ref<InputField> field = Build(panel, name)
                              .Centered({0, y}, {kFieldWidth, 68})
                              .AsInputField(placeholder, 28, ThemeColor("card"), kRadius);
  field->SetMasked(true);
  field->node->Get<Image>()->SetBorder(1.5f, ThemeColor("line"));
  field->Placeholder()->SetFontSize(26);
  for (const Ref<Node>& label : field->node->Children()) label->Stretch({24, 4, 24, 4});
  return field;
}

// Sized and coloured like the buttons of the common dialog.
Ref<Button> AddButton(const Ref<Node>& panel, const char* name, Vec2 position, const char* caption,
                      Color captionColor, Color color) {
  return Build(panel, name)
      .Centered(position, {250, 88})
      .AsButton(caption, 32, captionColor, color, kRadius);
}

}  // namespace

void SetLoginPasswordPopup::BuildUi(const Ref<Node>& canvas) {
  const Form& form = changeMode ? kChangeForm : kSetForm;
  const Heights& at = form.heights;
  root = Build(canvas, "SetLoginPassword").AsImage(kBlack.WithAlpha(0.65f))->node;
  const Ref<Node> panel = Build(root, "Panel")
                              .Centered({}, {kPanelWidth, at.panelHeight})
                              .AsImage(ThemeColor("raised"), ThemeSize("margin"))
                              ->node;
  panel->Get<Image>()->SetBorder(1.5f, ThemeColor("gold").WithAlpha(0.6f));
  AddLabel(panel, "Title", at.titleY, form.title, static_cast<int>(ThemeSize("heading")),
           ThemeColor("text"));
  AddLabel(panel, "Hint", at.hintY, form.hint, 22, ThemeColor("dim"));
  if (changeMode) oldPwdInput = AddField(panel, "Old", kOldPasswordY, "请输入原密码");
  pwdInput = AddField(panel, "New", at.passwordY, "请输入新密码(6~32位)");
  confirmInput = AddField(panel, "Repeat", at.confirmY, form.confirmPlaceholder);
  tip = AddLabel(panel, "Tip", at.tipY, "", 24, ThemeColor("passwordTip"));
  AddButton(panel, "Cancel", {-139, at.buttonsY}, "取消", ThemeColor("text"), ThemeColor("slate"))
      ->onClick.Connect(this, &SetLoginPasswordPopup::Close);
  AddButton(panel, "Ok", {139, at.buttonsY}, "确定", ThemeColor("ink"), ThemeColor("gold"))
      ->onClick.Connect(this, &SetLoginPasswordPopup::OnSubmit);
}

}  // namespace quorvel
