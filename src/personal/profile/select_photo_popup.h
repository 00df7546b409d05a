#pragma once

#include "core/shell/planes/base_plane.h"
#include "hall/hall_manager.h"

namespace quorvel {

// The sheet of built-in pictures: avatars for the user, or icons for one of the club forms.
class SelectPhotoPopup : public BasePlane {
 public:
  using Mode = HeadPicker::Mode;
  using enum HeadPicker::Mode;

  void SetMode(int newMode);

 private:
  void OnCreate() override;
  bool IsClubMode() const { return mode == ClubCreate || mode == ClubEdit; }
  void RebuildGridIfNeeded();
  void BuildHeadGrid();
  void OnPickHead(int index);

  int mode = Player;
  Ref<Node> grid;
  bool builtForClub = false;
};

}  // namespace quorvel
