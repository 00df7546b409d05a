#include "records/notices/notice_plane.h"

#include "core/shell/planes/plane_manager.h"
#include "engine/ui/scroll_view.h"
#include "hall/hall_manager.h"

namespace quorvel {

void NoticePlane::Open(std::string noticeType, std::string noticeId) {
  type = std::move(noticeType);
  id = std::move(noticeId);
  HallManager::singleton->planeManager->AddTopPlane(this);
}

void NoticePlane::OnAddStart() {
  if (openedFor == std::pair(type, id)) return;
  openedFor = {type, id};
  Clear();
  Child<ScrollView>("Scroll View")->ScrollTo(0);
}

}  // namespace quorvel
