#pragma once

#include "clubs/forms/club_form.h"

namespace quorvel {

// The form that changes the current club. It starts from the detail screen's values, and stays open
// after a save.
class ClubEditTopPanel : public ClubForm {
 public:
  ClubEditTopPanel();

  void SetClubTagCallBack(const Reply& reply);

  Ref<InputField> jianJieInput;  // the introduction

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void OnClosed() override;
  void SendProfile() override;
};

}  // namespace quorvel
