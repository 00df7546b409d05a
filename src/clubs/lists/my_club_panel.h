#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The clubs that the user owns.
class MyClubPanel : public BasePlane {
 public:
  // Shows the list that the club tab holds.
  void FreshList();

 private:
  void OnCreate() override;

  RowList clubs;
};

}  // namespace quorvel
