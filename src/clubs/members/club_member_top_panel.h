#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The member list of owners and managers, with a search and a filter.
class ClubMemberTopPanel : public BasePlane {
 public:
  void ManagerFindCallBack(const Reply& reply) { members.Show(reply.ListOrEmpty("MemberList")); }

 private:
  void OnCreate() override;
  void OnAddStart() override { members.Clear(); }
  void OnAddComplete() override;
  void OnEndEdit(const std::string& text);

  RowList members;
};

}  // namespace quorvel
