#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class CountedInput;

// Writes an announcement for the current club.
class CreateGongGaoTopPanel : public BasePlane {
 private:
  void OnCreate() override;
  void OnRemoveComplete() override { DelText(); }
  void DelText();
  void Save();

  Ref<CountedInput> titleInput;
  Ref<CountedInput> contentInput;
};

}  // namespace quorvel
