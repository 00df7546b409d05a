#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class DataIcon;

// One member's statistics, and for owners and managers the button that removes them.
class ClubMemberInfoTopPanel : public BasePlane {
 public:
  void Open(std::string memberId, bool mayRemove);
  void MemberInfoCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddComplete() override;
  void OnRemoveComplete() override;
  void Blank();
  void AskToRemove();

  std::string id;
  std::vector<Ref<DataIcon>> rings;
};

}  // namespace quorvel
