#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class Reply;

// The drawer with this table's totals, everyone's result so far, and who is watching.
class NowRecordPanel : public BasePlane {
 public:
  static constexpr float kWidth = 508;

  void GetNowRecordCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;

  void ShowTotals(const Reply& reply);
  void RemoveRows();
  void AddRows(const Reply& reply);

  Ref<Node> players;
  Ref<Node> viewers;
};

}  // namespace quorvel
