#include "records/notices/notice_list_bottom_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/static_data.h"
#include "device/pictures/game_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hall/hall_manager.h"
#include "records/common/reply_view.h"
#include "records/messages/my_msg_top_panel.h"
#include "records/messages/pai_msg_top_panel.h"
#include "records/notices/notice_item.h"
#include "records/notices/notice_list_content_top_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(NoticeListBottomPanel);

void NoticeListBottomPanel::OnCreate() {
  content = Child("Scroll View/Viewport/Content");
  content->Child<Button>("MyMsg")->onClick.Connect(
      this, [this] { Navigator()->AddTopPlane(HallManager::singleton->myMsgTopPanel); });
  content->Child<Button>("PaiMsg")->onClick.Connect(
      this, [this] { Navigator()->AddTopPlane(HallManager::singleton->paiMsgTopPanel); });
  content->Child<Button>("SysMsg")->onClick.Connect(this, [this] {
    HallManager::singleton->noticeListContentTopPanel->Open(std::string(kSystemNotices), sysId);
  });
}

void NoticeListBottomPanel::OnAddStart() {
  TouchMove::ClearActions();
  content->Child<Label>("MyMsg/Title")->SetText("我的消息(" + StaticData::MyMessage + ")");
  content->Child<Label>("PaiMsg/Title")->SetText("牌局消息(" + StaticData::PaiMessage + ")");
}

void NoticeListBottomPanel::OnAddComplete() { NetMngr::Send("g/QDGetNotice"); }

void NoticeListBottomPanel::SetData(const Reply& reply) {
  if (node->IsActiveSelf()) RefreshList(reply.ListOrEmpty("notices"));
}

void NoticeListBottomPanel::RefreshList(const std::vector<Reply>& notices) {
  GameTools::DetachAndDestroyChildren(content, {"MyMsg", "PaiMsg", "SysMsg"});
  for (const Reply& entry : notices) {
    if (!entry.IsMap()) continue;
    if (GameTools::NoticeTypeCode(entry["type"]) == kSystemNotices) {
      sysId = entry.TextOr("id");
    } else {
      AddItem<NoticeItem>(content, entry, NoticeItem::Role::Club);
    }
  }
}

}  // namespace quorvel
