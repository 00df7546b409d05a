#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;

// The quick game (kuaisu paiju) tab: join a table by its number, or create one.
class KuaisupaijuPanel : public BasePlane {
 private:
  void OnCreate() override;
  void OnAddComplete() override { SetupRoomIdInput(); }
  void SetupRoomIdInput();
  void onJoinPaiJu();

  Ref<InputField> inputField;
};

}  // namespace quorvel
