#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class Button;
class InputField;
class Label;
class Reply;

// The ways in that the server offers.
struct LoginSwitches {
  bool registerEnabled = true;
  bool accountEnabled = true;
  bool googleEnabled = true;
  bool appleEnabled = true;
  bool lineEnabled = true;
};

// The account screen: signs in, or in register mode creates an account.
class PasswordLoginPanel : public BasePlane {
 public:
  void SetLoginSwitches(const LoginSwitches& newSwitches);
  void OnRegisterFinished(const Reply& reply);

 private:
  void OnCreate() override;
  void ToggleRegisterMode();
  void GoBack();
  void Submit();
  void LogIn();
  void Register();
  void StartGoogleLogin();
  // In the tip line and in the dialog.
  void ShowLoginTip(std::string_view message);

  Ref<InputField> phoneNumber;  // the account
  Ref<InputField> password;
  Ref<Button> loginOn;
  Ref<Label> text;  // the tip line
  LoginSwitches switches;
  bool isRegisterMode = false;
};

}  // namespace quorvel
