#include "core/shell/static_data.h"
#include "engine/scene/stage.h"
#include "hall/message_manager_main.h"
#include "records/friends/add_friend_info_top_panel.h"
#include "records/friends/add_friend_top_panel.h"
#include "records/friends/friend_detail_top_panel.h"
#include "records/friends/friend_top_panel.h"
#include "records/games/score_bottom_panel.h"
#include "records/games/score_detail_top_panel.h"
#include "records/games/the_game_pai_top_panel.h"
#include "records/hands/my_pai_pu_top_panel.h"
#include "records/messages/my_msg_top_panel.h"
#include "records/messages/pai_msg_top_panel.h"
#include "records/notices/notice_content_top_panel.h"
#include "records/notices/notice_list_bottom_panel.h"
#include "records/notices/notice_list_content_top_panel.h"
#include "records/record_screens.h"
#include "records/review/the_game_pai_record_top_panel.h"
#include "records/statistics/my_data_top_panel.h"

namespace quorvel {
namespace {

using Hall = HallManager;
constexpr auto Accept = MessageManagerMain::Accept;

// True for a page. A refusal is shown, and the next pull asks for the same page again.
bool AcceptPage(const Reply& reply, const Ref<PagedPlane>& list) {
  if (Accept(reply)) return true;
  if (list) list->PageFailed();
  return false;
}

template <class Screen>
Ref<Screen> InHall(Ref<Screen> Hall::*screen) {
  return Hall::singleton ? *Hall::singleton.*screen : nullptr;
}

void OnGetGameRecordTotal(const Reply& reply) {
  const auto screen = InHall(&Hall::scoreBottomPanel);
  if (AcceptPage(reply, screen)) screen->SetData(reply);
}

void OnGetGameRecordDetail(const Reply& reply) {
  StaticData::isGameOverShowPanel.clear();
  if (Accept(reply)) Hall::singleton->scoreDetailTopPanel->SetData(reply);
}

void OnGetGameData(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->scoreDetailTopPanel->SetPaiData(reply);
}

void OnGamePai(const Reply& reply) {
  const auto screen = InHall(&Hall::theGamePaiTopPanel);
  if (AcceptPage(reply, screen)) screen->SetData(reply);
}

void OnGamePaiReview(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->theGamePaiRecordTopPanel->SetData(reply);
}

void OnGetMyPaiData(const Reply& reply) {
  const auto screen = InHall(&Hall::myPaiPuTopPanel);
  if (AcceptPage(reply, screen)) screen->SetFriendData(reply);
}

void OnGetMyselfInfo(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->myDataTopPanel->SetMyselfInfo(reply);
}

void OnGetOpponentInfo(const Reply& reply) {
  const auto screen = InHall(&Hall::myDataTopPanel);
  if (AcceptPage(reply, screen)) screen->SetGetOpponentInfo(reply);
}

void OnGetAllinInfo(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->myDataTopPanel->SetAllinInfo(reply);
}

void OnGetPaiData(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->myDataTopPanel->SetPaiData(reply);
}

void OnGetNotice(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->noticeListBottomPanel->SetData(reply);
}

void OnGetNoticelist(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->noticeListContentTopPanel->SetData(reply);
}

void OnGetNoticeContent(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->noticeContentTopPanel->SetData(reply);
}

void OnIsAgree(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->myMsgTopPanel->IsAgreeFinished(reply);
}

void OnIsClubAgree(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->myMsgTopPanel->IsClubAgreeFinished(reply);
}

void OnGetClubMessage(const Reply& reply) {
  const auto screen = InHall(&Hall::myMsgTopPanel);
  if (AcceptPage(reply, screen)) screen->SetClubFriendData(reply);
}

void OnGetMessage(const Reply& reply) {
  const Ref<MyMsgTopPanel> screen = InHall(&Hall::myMsgTopPanel);
  if (!AcceptPage(reply, screen)) return;
  const bool isRequests = reply.Is("type", "1") || reply.Is("type", "2");
  isRequests ? screen->SetClubFriendData(reply) : screen->SetMsgData(reply);
}

Ref<PaiMsgTopPanel> BuyInListOfScene() {
  if (Stage::Get().SceneName() == "Game") return PaiMsgTopPanel::ofTable();
  return InHall(&Hall::paiMsgTopPanel);
}

void OnGetPaiMessage(const Reply& reply) {
  const Ref<PaiMsgTopPanel> screen = BuyInListOfScene();
  if (!AcceptPage(reply, screen) || !screen) return;
  reply.Is("type", "1") ? screen->SetData(reply) : screen->SetData2(reply);
}

void OnIsAgreeJoinPai(const Reply& reply) {
  const Ref<PaiMsgTopPanel> screen = BuyInListOfScene();
  if (Accept(reply) && screen) screen->IsAgreeFinished();
}

void OnGetFriendList(const Reply& reply) {
  const auto screen = InHall(&Hall::friendTopPanel);
  if (AcceptPage(reply, screen)) screen->SetFriendData(reply);
}

void OnGetFriendDetail(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->friendDetailTopPanel->SetFriendData(reply);
}

void OnDeleteFriend(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->friendDetailTopPanel->DeleteFriendFinished(reply);
}

void OnAddFriend(const Reply& reply) {
  if (Accept(reply)) Hall::singleton->addFriendInfoTopPanel->AddFriendFinished(reply);
}

void OnSearchPlayer(const Reply& reply) {
  if (!reply.Succeeded()) return;
  if (reply.Is("type", "2")) return Hall::singleton->addFriendTopPanel->SetData(reply);
  Hall::singleton->friendTopPanel->SetData(reply);
}

}  // namespace

std::vector<Route> RecordRoutes() {
  return {
      {"g/QDGetGameRecordTotal", OnGetGameRecordTotal},
      {"g/QDGetGameRecordDetail", OnGetGameRecordDetail},
      {"g/QDGetGameData", OnGetGameData},
      {"g/QDGamePai", OnGamePai},
      {"g/QDGamePaiReview", OnGamePaiReview},
      {"g/QDGetMyPaiData", OnGetMyPaiData},

      {"g/QDGetMyselfInfo", OnGetMyselfInfo},
      {"g/QDGetOpponentInfo", OnGetOpponentInfo},
      {"g/QDGetAllinInfo", OnGetAllinInfo},
      {"g/QDGetPaiData", OnGetPaiData},

      {"g/QDGetNotice", OnGetNotice},
      {"g/QDGetNoticelist", OnGetNoticelist},
      {"g/QDGetNoticeContent", OnGetNoticeContent},

      {"c/QDGetClubMessage", OnGetClubMessage},
      {"g/QDGetMessage", OnGetMessage},
      {"g/QDIsAgree", OnIsAgree},
      {"c/IsAgree", OnIsClubAgree},
      {"g/QDGetPaiMessage", OnGetPaiMessage},
      {"g/QDIsAgreeJoinPai", OnIsAgreeJoinPai},

      {"g/QDGetFriendList", OnGetFriendList},
      {"g/QDGetFriendDetail", OnGetFriendDetail},
      {"g/QDDeleteFriend", OnDeleteFriend},
      {"g/QDSearchPlayer", OnSearchPlayer},
      {"g/QDAddFriend", OnAddFriend},
  };
}

}  // namespace quorvel
