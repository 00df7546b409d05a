#pragma once

#include "core/net/reply.h"
#include "records/notices/notice_plane.h"

namespace quorvel {

// The system's notices, or one club's.
class NoticeListContentTopPanel : public NoticePlane {
 public:
  void SetData(const Reply& reply);

 private:
  void OnAddComplete() override;
  void Clear() override;
  void RefreshList(const std::vector<Reply>& notices);
  Ref<Node> Rows() const { return Child("Scroll View/Viewport/Content"); }
};

}  // namespace quorvel
