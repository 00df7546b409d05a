#include "login/input_phone_panel.h"

#include "core/shell/popups/popup_common.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

constexpr size_t kPhoneNumberLength = 11;

}  // namespace

QUORVEL_COMPONENT(InputPhonePanel);

void InputPhonePanel::OnCreate() {
  phoneNumber = Child<InputField>("phoneNumber/InputField");
  phoneNumber->onChanged.Connect(this, [this](const std::string&) { RefreshNext(); });
  RefreshNext();
  OnTap("Back", &InputPhonePanel::Close);
  OnTap("NextBtn", &InputPhonePanel::Next);
}

void InputPhonePanel::RefreshNext() {
  Child<Button>("NextBtn")->SetInteractable(!phoneNumber->Text().empty());
}

void InputPhonePanel::Next() {
  const bool isValid = TextLength(phoneNumber->Text()) == kPhoneNumberLength;
  Child<Label>("Text")->SetText(isValid ? "" : "手机号输入有误");
  if (!isValid) return;
  phoneNumber->SetText("");
  PopupCommon::Show("短信验证码已关闭");
}

}  // namespace quorvel
