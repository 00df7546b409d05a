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
    .panelHeight = 520,
    .titleY = 210,
    .hintY = 160,
    .passwordY = 20,
    .confirmY = -50,
    .tipY = -110,
    .buttonsY = -180,
};
constexpr Form kSetForm{
    .title = "设置登录密码",
    .hint = "设置后可用用户ID+密码登录；也可继续用第三方登录",
    .confirmPlaceholder = "请再次输入密码",
    .panelHeight = 420,
    .titleY = 160,
    .hintY = 110,
    .passwordY = 40,
    .confirmY = -40,
    .tipY = -100,
    .buttonsY = -160,
};
constexpr float kOldPasswordY = 90;
constexpr float kHintWidth = 540;  // keeps the longer hint on one line
constexpr float kRadius = 12;

Ref<Label> AddLabel(const Ref<Node>& panel, const char* name, float y, const char* text, int size,
                    Color color) {
  Ref<Label> label = Build(panel, name).Centered({0, y}, {500, 48}).AsLabel(text, size, color);
  label->SetWide(WideText::Wrap);
  return label;
}

Ref<InputField> AddField(const Ref<Node>& panel, const char* name, float y,
                         const char* placeholder) {
  Ref<InputField> field = Build(panel, name)
                              .Centered({0, y}, {440, 56})
                              .AsInputField(placeholder, 28, {0.2f, 0.22f, 0.26f}, kRadius);
  field->SetMasked(true);
  field->TextLabel()->SetColor(kWhite);
  field->Placeholder()->SetFontSize(26);
  field->Placeholder()->SetColor(kWhite.WithAlpha(0.35f));
  for (const Ref<Node>& label : field->node->Children()) label->Stretch({16, 4, 16, 4});
  return field;
}

Ref<Button> AddButton(const Ref<Node>& panel, const char* name, Vec2 position, const char* caption,
                      Color color) {
  return Build(panel, name)
      .Centered(position, {180, 56})
      .AsButton(caption, 28, kWhite, color, kRadius);
}

}  // namespace

void SetLoginPasswordPopup::BuildUi(const Ref<Node>& canvas) {
  const Form& form = changeMode ? kChangeForm : kSetForm;
  root = Build(canvas, "SetLoginPassword").AsImage(kBlack.WithAlpha(0.65f))->node;
  const Ref<Node> panel = Build(root, "Panel")
                              .Centered({}, {560, form.panelHeight})
                              .AsImage({0.12f, 0.14f, 0.16f, 0.98f}, 2 * kRadius)
                              ->node;
  panel->Get<Image>()->SetBorder(1.5f, ThemeColor("gold").WithAlpha(0.35f));
  AddLabel(panel, "Title", form.titleY, form.title, 36, {1, 0.9f, 0.7f});
  AddLabel(panel, "Hint", form.hintY, form.hint, 22, {0.75f, 0.75f, 0.75f})
      ->node->SetWidth(kHintWidth);
  if (changeMode) oldPwdInput = AddField(panel, "Old", kOldPasswordY, "请输入原密码");
  pwdInput = AddField(panel, "New", form.passwordY, "请输入新密码(6~32位)");
  confirmInput = AddField(panel, "Repeat", form.confirmY, form.confirmPlaceholder);
  tip = AddLabel(panel, "Tip", form.tipY, "", 22, {1, 0.45f, 0.4f});
  AddButton(panel, "Ok", {-110, form.buttonsY}, "确定", {0.55f, 0.45f, 0.25f})
      ->onClick.Connect(this, &SetLoginPasswordPopup::OnSubmit);
  AddButton(panel, "Cancel", {110, form.buttonsY}, "取消", {0.28f, 0.3f, 0.34f})
      ->onClick.Connect(this, &SetLoginPasswordPopup::Close);
}

}  // namespace quorvel
