#include "records/notices/notice_list_content_top_panel.h"

#include "core/net/net_mngr.h"
#include "engine/ui/label.h"
#include "records/common/reply_view.h"
#include "records/notices/notice_item.h"

namespace quorvel {

QUORVEL_COMPONENT(NoticeListContentTopPanel);

void NoticeListContentTopPanel::OnAddComplete() {
  NetMngr::Send("g/QDGetNoticelist", {type, type == kSystemNotices ? "" : id});
}

void NoticeListContentTopPanel::Clear() {
  Child<Label>("TitleBar/Title")->SetText(type == kSystemNotices ? "系统消息" : "俱乐部公告");
  Rows()->DestroyChildren();
  Child("Empty")->SetActive(false);
}

void NoticeListContentTopPanel::SetData(const Reply& reply) {
  RefreshList(reply.ListOrEmpty("msglist"));
}

void NoticeListContentTopPanel::RefreshList(const std::vector<Reply>& notices) {
  Rows()->DestroyChildren();
  for (const Reply& entry : notices) {
    if (entry.IsMap()) AddItem<NoticeItem>(Rows(), entry, NoticeItem::Role::Notice);
  }
  Child("Empty")->SetActive(Rows()->ChildCount() == 0);
}

}  // namespace quorvel
