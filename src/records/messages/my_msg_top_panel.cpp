#include "records/messages/my_msg_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"

namespace quorvel {
namespace {

constexpr std::string_view kClubRequests = "1";
constexpr std::string_view kFriendRequests = "2";

ListRow ClubRequestRow(const Reply& request) {
  ListRow row = CopyRow(ListRowType::RequestMessageRow, request,
                        {{"Title", "content"},
                         {"ClubID", "clubId"},
                         {"Time", "time"},
                         {"ID", "userId"},
                         {"userIcon", "userIcon"}});
  row.values["Type1"] = kClubRequests;
  return row;
}

ListRow FriendRequestRow(const Reply& request) {
  ListRow row = CopyRow(ListRowType::RequestMessageRow, request,
                        {{"Title", "title"},
                         {"Msg", "msg"},
                         {"Time", "time"},
                         {"ID", "id"},
                         {"userIcon", "userIcon"}});
  row.values["Type1"] = kFriendRequests;
  return row;
}

ListRow PlainRow(const Reply& message) {
  return CopyRow(ListRowType::PlainMessageRow, message,
                 {{"Title", "title"}, {"Time", "time"}, {"userIcon", "userIcon"}});
}

}  // namespace

QUORVEL_COMPONENT(MyMsgTopPanel);

bool MyMsgTopPanel::AskForPage(int page) {
  if (type == kClubRequests) return NetMngr::Send("c/QDGetClubMessage", {page, showPage});
  return NetMngr::Send("g/QDGetMessage", {type, page, showPage});
}

// Of the other messages only the newest page is listed.
void MyMsgTopPanel::SetReflash() {
  if (type == kClubRequests || type == kFriendRequests) pager.AskNext();
}

// The two lists' keys differ in one letter's case, so a late reply for the other tab is not shown.
void MyMsgTopPanel::SetClubFriendData(const Reply& reply) {
  if (type == kClubRequests) return ShowPage(reply, "msgList", ClubRequestRow);
  ShowPage(reply, "msglist", FriendRequestRow);
}

void MyMsgTopPanel::SetMsgData(const Reply& reply) { ShowPage(reply, "msglist", PlainRow); }

void MyMsgTopPanel::IsAgreeFinished(const Reply& reply) {
  PopupCommon::ShowReply(reply);
  pager.Rewind();
  if (StaticData::selectScene == kMainScene && IsActive()) pager.Restart();
}

void MyMsgTopPanel::IsClubAgreeFinished(const Reply& reply) {
  PopupCommon::ShowReply(reply);
  pager.Rewind();
  if (StaticData::selectScene != kGameScene) NetMngr::Send("c/QDGetClubMessage", {1, showPage});
}

}  // namespace quorvel
