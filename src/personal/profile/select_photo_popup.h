#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The sheet of built-in pictures: avatars for the user, or icons for one of the club forms.
class SelectPhotoPopup : public BasePlane {
 public:
  enum Mode { Player, ClubCreate, ClubEdit };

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
