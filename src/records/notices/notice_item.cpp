#include "records/notices/notice_item.h"

#include <algorithm>

#include "device/pictures/game_tools.h"
#include "engine/ui/graphic.h"
#include "hall/hall_manager.h"
#include "records/common/reply_view.h"
#include "records/notices/notice_content_top_panel.h"
#include "records/notices/notice_list_content_top_panel.h"

namespace quorvel {

void NoticeItem::SetData(const Reply& entry) {
  type = GameTools::NoticeTypeCode(entry["type"]);
  id = entry.TextOr("id");
  const ReplyView view{node, entry};
  view.Picture("Icon", "iconUrl");
  if (type2 == Role::Club) {
    view.Write("Line/Title", entry.TextOr("name") + "俱乐部");
    view.Text("Name", "title");
    view.Text("Line/Time", "time");
    return;
  }
  view.Text("Line/Title", "title");
  view.Text("Name", "time");
  // A key that holds null still marks a club's notice.
  if (std::ranges::count(entry.Keys(), "iconUrl") == 0) {
    Child<SpriteGraphic>("Icon")->SetSprite(LoadSprite("img/系统消息"));
  }
}

void NoticeItem::Follow() {
  if (type2 == Role::Club) return HallManager::singleton->noticeListContentTopPanel->Open(type, id);
  HallManager::singleton->noticeContentTopPanel->Open(type, id);
}

}  // namespace quorvel
