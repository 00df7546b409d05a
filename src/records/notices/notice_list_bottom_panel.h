#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The messages tab: three fixed entries, then a row for each club that has notices.
class NoticeListBottomPanel : public BasePlane {
 public:
  void SetData(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void RefreshList(const std::vector<Reply>& notices);

  Ref<Node> content;
  std::string sysId;
};

}  // namespace quorvel
