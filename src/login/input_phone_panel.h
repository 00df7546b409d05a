#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;

// Asks for the phone number that an SMS code would go to. No scene carries it at present.
class InputPhonePanel : public BasePlane {
 private:
  void OnCreate() override;
  void RefreshNext();
  void Next();

  Ref<InputField> phoneNumber;
};

}  // namespace quorvel
