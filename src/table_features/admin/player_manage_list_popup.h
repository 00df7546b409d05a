#pragma once

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The owner's list of everyone at the table, with what each is forbidden to do.
class PlayerManageListPopup : public BasePopup {
 public:
  void ShowView(Callback<> onComplete = {}) override;
  void SetData(const Reply& reply);

 private:
  void OnCreate() override;
};

// A player at the table is either playing or watching.
inline const char* PlayerStateText(bool isPlaying) { return isPlaying ? "游戏中" : "旁观中"; }

}  // namespace quorvel
