#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The club's managers, and the button that adds one.
class SetClubManagerTopPanel : public BasePlane {
 public:
  void GetManagerCallBack(const Reply& reply) { managers.Show(reply.ListOrEmpty("ManagerList")); }

 private:
  void OnCreate() override;
  void OnAddStart() override;

  RowList managers;
};

}  // namespace quorvel
