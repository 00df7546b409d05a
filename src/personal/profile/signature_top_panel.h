#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;

// The signature editor. It keeps a draft until that has been saved.
class SignatureTopPanel : public BasePlane {
 public:
  void ModifierSignatureFinished();

 private:
  void OnCreate() override;

  Ref<InputField> signatureInputField;
};

}  // namespace quorvel
