#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// A screen from the days of SMS codes. It only says that the service is closed, and leaves.
class ClosedSmsPanel : public BasePlane {
 protected:
  explicit ClosedSmsPanel(const char* notice) : notice(notice) {}

 private:
  void OnCreate() override;
  void OnAddComplete() override;

  const char* notice;
};

// Signing in by SMS code.
class VerificationLoginPanel : public ClosedSmsPanel {
 public:
  VerificationLoginPanel() : ClosedSmsPanel("短信验证码登录已关闭，请使用账号密码登录") {}
};

// Registering by phone number.
class RegisterPanel : public ClosedSmsPanel {
 public:
  RegisterPanel() : ClosedSmsPanel("手机号注册已关闭，请使用账号密码登录") {}
};

// Resetting the password by SMS code.
class SetPasswordPanel : public ClosedSmsPanel {
 public:
  SetPasswordPanel() : ClosedSmsPanel("短信找回密码已关闭，请使用账号密码登录") {}

  // While on top, leaves together with the screen that led here.
  void CloseAfterReset();
};

}  // namespace quorvel
