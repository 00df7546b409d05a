#include "records/notices/notice_content_top_panel.h"

#include "core/net/net_mngr.h"
#include "records/common/reply_view.h"

namespace quorvel {

QUORVEL_COMPONENT(NoticeContentTopPanel);

void NoticeContentTopPanel::OnAddComplete() { NetMngr::Send("g/QDGetNoticeContent", {type, id}); }

void NoticeContentTopPanel::SetData(const Reply& reply) {
  const ReplyView view{Child("Scroll View/Viewport/Content/Card"), reply};
  view.Text("Title", "title");
  view.Text("Text", "content");
}

}  // namespace quorvel
