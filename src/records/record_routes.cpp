#include "core/net/net_mngr.h"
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
#include "records/review/the_game_pai_record_top_panel.h"
#include "records/statistics/my_data_top_panel.h"
#include "table/game_ui_manager.h"

namespace quorvel {
namespace {

using Hall = HallManager;

// True for a page. A refusal is shown, and the next pull asks for the same page again.
bool AcceptPage(const Reply& reply, const Ref<PagedPlane>& list) {
  if (MessageManagerMain::Accept(reply)) return true;
  if (list) list->PageFailed();
  return false;
}

template <class Screen>
Ref<Screen> InHall(Ref<Screen> Hall::*screen) {
  return Hall::singleton ? *Hall::singleton.*screen : nullptr;
}

// ToScreen for the replies that are pages of a list.
template <class Screen>
Transmit::Callback ToList(Ref<Screen> Hall::*screen, void (Screen::*method)(const Reply&)) {
  return [screen, method](const Reply& reply) {
    if (AcceptPage(reply, InHall(screen))) (*InHall(screen).*method)(reply);
  };
}

void OnGetGameRecordDetail(const Reply& reply) {
  StaticData::isGameOverShowPanel.clear();
  if (MessageManagerMain::Accept(reply)) Hall::singleton->scoreDetailTopPanel->SetData(reply);
}

void OnGetMessage(const Reply& reply) {
  const Ref<MyMsgTopPanel> screen = InHall(&Hall::myMsgTopPanel);
  if (!AcceptPage(reply, screen)) return;
  const bool isRequests = reply.Is("type", "1") || reply.Is("type", "2");
  isRequests ? screen->SetClubFriendData(reply) : screen->SetMsgData(reply);
}

Ref<PaiMsgTopPanel> BuyInListOfScene() {
  if (Stage::Get().SceneName() == "Game") return GameUIManager::GetSingleton()->paiMsgTopPanel;
  return InHall(&Hall::paiMsgTopPanel);
}

void OnGetPaiMessage(const Reply& reply) {
  const Ref<PaiMsgTopPanel> screen = BuyInListOfScene();
  if (!AcceptPage(reply, screen) || !screen) return;
  reply.Is("type", "1") ? screen->SetData(reply) : screen->SetData2(reply);
}

void OnIsAgreeJoinPai(const Reply& reply) {
  const Ref<PaiMsgTopPanel> screen = BuyInListOfScene();
  if (MessageManagerMain::Accept(reply) && screen) screen->IsAgreeFinished();
}

void OnSearchPlayer(const Reply& reply) {
  if (!reply.Succeeded()) return;
  if (reply.Is("type", "2")) return Hall::singleton->addFriendTopPanel->SetData(reply);
  Hall::singleton->friendTopPanel->SetData(reply);
}

}  // namespace

void MessageManagerMain::ListenToRecords() {
  const Route routes[] = {
      {"g/QDGetGameRecordTotal", ToList(&Hall::scoreBottomPanel, &ScoreBottomPanel::SetData)},
      {"g/QDGetGameRecordDetail", OnGetGameRecordDetail},
      {"g/QDGetGameData", ToScreen(&Hall::scoreDetailTopPanel, &ScoreDetailTopPanel::SetPaiData)},
      {"g/QDGamePai", ToList(&Hall::theGamePaiTopPanel, &TheGamePaiTopPanel::SetData)},
      {"g/QDGamePaiReview",
       ToScreen(&Hall::theGamePaiRecordTopPanel, &TheGamePaiRecordTopPanel::SetData)},
      {"g/QDGetMyPaiData", ToList(&Hall::myPaiPuTopPanel, &MyPaiPuTopPanel::SetFriendData)},

      {"g/QDGetMyselfInfo", ToScreen(&Hall::myDataTopPanel, &MyDataTopPanel::SetMyselfInfo)},
      {"g/QDGetOpponentInfo", ToList(&Hall::myDataTopPanel, &MyDataTopPanel::SetGetOpponentInfo)},
      {"g/QDGetAllinInfo", ToScreen(&Hall::myDataTopPanel, &MyDataTopPanel::SetAllinInfo)},
      {"g/QDGetPaiData", ToScreen(&Hall::myDataTopPanel, &MyDataTopPanel::SetPaiData)},

      {"g/QDGetNotice", ToScreen(&Hall::noticeListBottomPanel, &NoticeListBottomPanel::SetData)},
      {"g/QDGetNoticelist",
       ToScreen(&Hall::noticeListContentTopPanel, &NoticeListContentTopPanel::SetData)},
      {"g/QDGetNoticeContent",
       ToScreen(&Hall::noticeContentTopPanel, &NoticeContentTopPanel::SetData)},

      {"c/QDGetClubMessage", ToList(&Hall::myMsgTopPanel, &MyMsgTopPanel::SetClubFriendData)},
      {"g/QDGetMessage", OnGetMessage},
      {"g/QDIsAgree", ToScreen(&Hall::myMsgTopPanel, &MyMsgTopPanel::IsAgreeFinished)},
      {"c/IsAgree", ToScreen(&Hall::myMsgTopPanel, &MyMsgTopPanel::IsClubAgreeFinished)},
      {"g/QDGetPaiMessage", OnGetPaiMessage},
      {"g/QDIsAgreeJoinPai", OnIsAgreeJoinPai},

      {"g/QDGetFriendList", ToList(&Hall::friendTopPanel, &FriendTopPanel::SetFriendData)},
      {"g/QDGetFriendDetail",
       ToScreen(&Hall::friendDetailTopPanel, &FriendDetailTopPanel::SetFriendData)},
      {"g/QDDeleteFriend",
       ToScreen(&Hall::friendDetailTopPanel, &FriendDetailTopPanel::DeleteFriendFinished)},
      {"g/QDSearchPlayer", OnSearchPlayer},
      {"g/QDAddFriend",
       ToScreen(&Hall::addFriendInfoTopPanel, &AddFriendInfoTopPanel::AddFriendFinished)},
  };
  NetMngr::AddListeners(routes);
}

}  // namespace quorvel
