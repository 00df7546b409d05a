#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The plain member list: what ordinary members see, and where a new manager is picked.
class ClubMember2TopPanel : public BasePlane {
 public:
  enum PanelType { kMemberList = 1, kManagerPick };

  void Open(PanelType type);
  void MemberFindCallBack(const Reply& reply) { members.Show(reply.ListOrEmpty("MemberList")); }

  PanelType panelType = kMemberList;

 private:
  void OnCreate() override;
  void OnAddStart() override { members.Clear(); }
  void OnAddComplete() override;
  void ChangeType(PanelType type);
  void OnEndEdit(const std::string& text);

  RowList members;
};

}  // namespace quorvel
