// The hall root's share of the records, messages and friends.
#include "core/shell/static_data.h"
#include "hall/hall_manager.h"
#include "records/friends/add_friend_info_top_panel.h"
#include "records/friends/add_friend_top_panel.h"
#include "records/friends/friend_detail_top_panel.h"
#include "records/friends/friend_top_panel.h"
#include "records/games/score_bottom_panel.h"
#include "records/games/score_detail_top_panel.h"
#include "records/games/the_game_pai_top_panel.h"
#include "records/hands/my_pai_pu_top_panel.h"
#include "records/hands/odds_popup.h"
#include "records/messages/my_msg_top_panel.h"
#include "records/messages/pai_msg_top_panel.h"
#include "records/notices/notice_content_top_panel.h"
#include "records/notices/notice_list_bottom_panel.h"
#include "records/notices/notice_list_content_top_panel.h"
#include "records/review/the_game_pai_record_top_panel.h"
#include "records/statistics/my_data_top_panel.h"
#include "uikit/list/row_actions.h"

namespace quorvel {

void HallManager::FindRecordScreens() {
  noticeListBottomPanel = containerBottom->Child<NoticeListBottomPanel>("NoticeListBottomPanel");
  oddsPopup = containerPopup->Child<OddsPopup>("OddsPopup");

  const auto find = [this]<class Screen>(Ref<Screen>& field, std::string_view name) {
    field = containerTop->Child<Screen>(name);
  };
  find(scoreBottomPanel, "ScoreBottomPanel");
  find(scoreDetailTopPanel, "ScoreDetailTopPanel");
  find(theGamePaiTopPanel, "TheGamePaiTopPanel");
  find(theGamePaiRecordTopPanel, "TheGamePaiRecordTopPanel");
  find(myPaiPuTopPanel, "MyPaiPuTopPanel");
  find(myDataTopPanel, "MyDataTopPanel");
  find(noticeListContentTopPanel, "NoticeListContentTopPanel");
  find(noticeContentTopPanel, "NoticeContentTopPanel");
  find(myMsgTopPanel, "MyMsgTopPanel");
  find(paiMsgTopPanel, "PaiMsgTopPanel");
  find(friendTopPanel, "FriendTopPanel");
  find(friendDetailTopPanel, "FriendDetailTopPanel");
  find(addFriendTopPanel, "AddFriendTopPanel");
  find(addFriendInfoTopPanel, "AddFriendInfoTopPanel");

  RowActions::onOpenGameRecord.Connect(scoreDetailTopPanel.Get(), &ScoreDetailTopPanel::Open);
  RowActions::onOpenFriend.Connect(friendDetailTopPanel.Get(), &FriendDetailTopPanel::Open);
}

void HallManager::OpenFinishedGame() { scoreDetailTopPanel->Open(StaticData::isGameOverShowPanel); }

}  // namespace quorvel
