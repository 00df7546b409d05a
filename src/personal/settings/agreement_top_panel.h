#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;

// The feedback form, whatever its name says.
class AgreementTopPanel : public BasePlane {
 private:
  void OnCreate() override;
  void OnSubmit();

  Ref<InputField> inputfield;
};

}  // namespace quorvel
