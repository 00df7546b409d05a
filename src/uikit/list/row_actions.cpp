#include "uikit/list/row_actions.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "uikit/list/entertainment_id.h"

namespace quorvel {

void RowActions::EnterTable(const std::string& id) {
  Waitting::BeginEnterTimeout();
  if (!IsEntertainmentEntryId(id)) {
    NetMngr::TrySend("g/VMDesktopPlayerEnterRequest", {id});
    return;
  }
  const std::string index = std::to_string(ParseEntertainmentTableIndex(id));
  if (NetMngr::TrySend("a/QDEnterEntertainmentRoom", {index})) return;
  Waitting::SafeHide();
  PopupCommon::Show("网络未连接，无法进入练习桌");
}

void RowActions::AnswerRequest(std::string_view type, const std::string& id,
                               std::string_view clubId, bool agree) {
  if (type == "2") {
    NetMngr::Send("g/QDIsAgree", {id, agree ? "1" : "0"});
    return;
  }
  const std::optional<int> request = ParseInt(id);
  const std::optional<int> club = ParseInt(clubId);
  if (request && club) {
    NetMngr::Send("c/IsAgree", {*request, *club, agree ? 1 : 0});
  } else {
    LogWarning("入会申请的编号不是整数: id={} clubId={}", id, clubId);
  }
}

void RowActions::AnswerBuyIn(const std::string& id, bool agree) {
  NetMngr::Send("g/QDIsAgreeJoinPai", {id, agree ? "1" : "0"});
}

void RowActions::ReviewHand(const std::string& id) { NetMngr::Send("g/gameReview", {id}); }

}  // namespace quorvel
