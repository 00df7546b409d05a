#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class Label;

// The settings: sound and vibration, the version, the password, feedback and logging out.
class SettingTopPanel : public BasePlane {
 public:
  void CheckVersionFinished(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddComplete() override { RefreshPasswordLabel(); }
  void BindSwitch(std::string_view row, const char* key, bool& flag);
  void RefreshPasswordLabel();

  Ref<Label> setPasswordLabel;
};

}  // namespace quorvel
