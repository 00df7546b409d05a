#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class PasswordLoginPanel;
class PlaneManager;
class RegisterPanel;
class Reply;
class SelectLoginPanel;
class SetPasswordPanel;
class VerificationLoginPanel;

// The root of the Login scene: holds its screens and checks the client's version.
class LoginManager : public Component {
 public:
  static Ref<LoginManager> GetSingleton() { return singleton; }

  void CheckVersionFinished(const Reply& reply);

  Ref<SelectLoginPanel> selectLoginPanel;
  Ref<PasswordLoginPanel> passwordLoginPanel;
  Ref<VerificationLoginPanel> verificationLoginPanel;
  Ref<RegisterPanel> registerPanel;
  Ref<SetPasswordPanel> setPasswordPanel;
  Ref<PlaneManager> planeManager;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void ReportMissingNetwork();
  void QuitForUpdate();

  static inline Ref<LoginManager> singleton;
  bool checkUpdate = false;  // the version check has left
  bool isUpdateQuit = false;
};

}  // namespace quorvel
