#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "support/client_test.h"

namespace quorvel {

// The client in its Login scene.
class LoginTest : public ClientTest {
 protected:
  static constexpr const char* kAccount = "/InputPhoneNumber";
  static constexpr const char* kPassword = "/InputVerificationCode";

  // Runs through the splash, and forgets the version check.
  void OpenForm() {
    if (Stage::Get().SceneName().empty()) Start();
    Until("谷歌登录");
    Wait(0.5);
    server.TakeSent();
  }

  void Submit(std::string_view account, std::string_view password) {
    Fill(kAccount, account);
    Fill(kPassword, password);
    Tap("/BtnLoginOn");
  }

  // Reads the dialog and answers it with OK.
  std::string TakeDialog() {
    Until("确定");
    const std::string message = TextAt("/PopupCommon/Message");
    Tap("确定");
    Wait(0.5);
    return message;
  }

  std::string TipLine() const { return TextAt("/PasswordLoginPanel/Text"); }
  static std::string Stored(std::string_view key) { return Platform::Preferences().GetString(key); }
};

}  // namespace quorvel
