#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class CountedInput;
class Toggle;

// Edits the text that greets the current club's new members.
class WelcomeMemberTopPanel : public BasePlane {
 public:
  void GetWelcomeCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void Save();

  Ref<CountedInput> welcomeInput;
  Ref<Toggle> welcomeToggle;  // the server does not report it, so it stays as it was left
};

}  // namespace quorvel
