#pragma once

#include "core/net/reply.h"
#include "records/notices/notice_plane.h"

namespace quorvel {

// One system notice or club announcement.
class NoticeContentTopPanel : public NoticePlane {
 public:
  void SetData(const Reply& reply);

 private:
  void OnAddComplete() override;
  void Clear() override { SetData({}); }
};

}  // namespace quorvel
