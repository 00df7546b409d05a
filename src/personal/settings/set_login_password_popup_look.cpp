// The password popup's screen, which is built in code.
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "personal/settings/set_login_password_popup.h"

namespace quorvel {
namespace {

// What differs between the two dialogs. Heights count from the panel's centre.
struct Form {
  const char* title;
  const char* hint;
  const char* confirmPlaceholder;
  float panelHeight;
  float titleY, hintY, passwordY, confirmY, tipY, buttonsY;
};

constexpr Form kChangeForm{
    .title = "修改登录密码",
    .hint = "修改后请用新密码登录；第三方登录仍可用",
    .confirmPlaceholder = "请再次输入新密码",
    .panelHeight = 620,
    .titleY = 250,
    .hintY = 196,
    .passwordY = 32,
    .confirmY = -50,
    .tipY = -112,
    .buttonsY = -220,
};
constexpr Form kSetForm{
    .title = "设置登录密码",
    .hint = "设置后可用用户ID+密码登录；也可继续用第三方登录",
    .confirmPlaceholder = "请再次输入密码",
    .panelHeight = 500,
    .titleY = 194,
    .hintY = 142,
    .passwordY = 62,
    .confirmY = -18,
    .tipY = -76,
    .buttonsY = -164,
};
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
  root = Build(canvas, "SetLoginPassword").AsImage(kBlack.WithAlpha(0.65f))->node;
  const Ref<Node> panel = Build(root, "Panel")
                              .Centered({}, {kPanelWidth, form.panelHeight})
                              .AsImage(ThemeColor("raised"), ThemeSize("margin"))
                              ->node;
  panel->Get<Image>()->SetBorder(1.5f, ThemeColor("gold").WithAlpha(0.6f));
  AddLabel(panel, "Title", form.titleY, form.title, static_cast<int>(ThemeSize("heading")),
           ThemeColor("text"));
  AddLabel(panel, "Hint", form.hintY, form.hint, 22, ThemeColor("dim"));
  if (changeMode) oldPwdInput = AddField(panel, "Old", kOldPasswordY, "请输入原密码");
  pwdInput = AddField(panel, "New", form.passwordY, "请输入新密码(6~32位)");
  confirmInput = AddField(panel, "Repeat", form.confirmY, form.confirmPlaceholder);
  tip = AddLabel(panel, "Tip", form.tipY, "", 24, {1, 0.45f, 0.4f});
  AddButton(panel, "Cancel", {-139, form.buttonsY}, "取消", ThemeColor("text"), ThemeColor("slate"))
      ->onClick.Connect(this, &SetLoginPasswordPopup::Close);
  AddButton(panel, "Ok", {139, form.buttonsY}, "确定", ThemeColor("ink"), ThemeColor("gold"))
      ->onClick.Connect(this, &SetLoginPasswordPopup::OnSubmit);
}

}  // namespace quorvel
