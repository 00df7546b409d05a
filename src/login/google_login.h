#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class Reply;

// Signs in with a Google account: opens the service's start page in the browser, and polls the
// service until it hands over the credentials for an ordinary login.
class GoogleLogin : public Component {
 public:
  // Every report goes to `tipCallback` and into the dialog.
  void StartGoogleLogin(Callback<std::string_view> tipCallback);

  static inline Ref<GoogleLogin> Instance;

 private:
  void OnCreate() override { Instance = this; }
  Routine GoogleLoginRoutine();
  void Finish(const Reply& outcome);
  void ShowTip(std::string_view message);

  Job signIn;  // running while a sign-in is under way, however it ends
  Callback<std::string_view> tip;
};

}  // namespace quorvel
