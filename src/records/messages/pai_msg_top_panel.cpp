#include "records/messages/pai_msg_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"

namespace quorvel {
namespace {

ListRow WaitingRow(const Reply& request) {
  return CopyRow(
      ListRowType::JoinRequestRow, request,
      {{"URL", "url"}, {"Title", "title"}, {"Name", "name"}, {"Chouma", "chouma"}, {"ID", "id"}});
}

ListRow OwnRow(const Reply& request) {
  return CopyRow(ListRowType::JoinRequestHistoryRow, request,
                 {{"URL", "url"},
                  {"Title", "title"},
                  {"Name", "name"},
                  {"Chouma", "chouma"},
                  {"Time", "time"},
                  {"State", "state"}});
}

}  // namespace

QUORVEL_COMPONENT(PaiMsgTopPanel);

bool PaiMsgTopPanel::AskForPage(int page) {
  return NetMngr::Send("g/QDGetPaiMessage", {type, page, showPage});
}

void PaiMsgTopPanel::SetData(const Reply& reply) { ShowPage(reply, "msglist", WaitingRow); }

void PaiMsgTopPanel::SetData2(const Reply& reply) { ShowPage(reply, "msglist", OwnRow); }

// At the table the answered row stays until the next pull.
void PaiMsgTopPanel::IsAgreeFinished() {
  pager.Rewind();
  if (StaticData::selectScene == kMainScene && IsActive()) pager.Restart();
}

}  // namespace quorvel
