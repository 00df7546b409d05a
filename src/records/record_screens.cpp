// The hall root's share of the records, messages and friends.
#include "records/record_screens.h"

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

void FindRecordScreens(HallManager& hall) {
  hall.noticeListBottomPanel =
      hall.containerBottom->Child<NoticeListBottomPanel>("NoticeListBottomPanel");
  hall.oddsPopup = hall.containerPopup->Child<OddsPopup>("OddsPopup");

  const auto find = [&hall]<class Screen>(Ref<Screen>& field, std::string_view name) {
    field = hall.containerTop->Child<Screen>(name);
  };
  find(hall.scoreBottomPanel, "ScoreBottomPanel");
  find(hall.scoreDetailTopPanel, "ScoreDetailTopPanel");
  find(hall.theGamePaiTopPanel, "TheGamePaiTopPanel");
  find(hall.theGamePaiRecordTopPanel, "TheGamePaiRecordTopPanel");
  find(hall.myPaiPuTopPanel, "MyPaiPuTopPanel");
  find(hall.myDataTopPanel, "MyDataTopPanel");
  find(hall.noticeListContentTopPanel, "NoticeListContentTopPanel");
  find(hall.noticeContentTopPanel, "NoticeContentTopPanel");
  find(hall.myMsgTopPanel, "MyMsgTopPanel");
  find(hall.paiMsgTopPanel, "PaiMsgTopPanel");
  find(hall.friendTopPanel, "FriendTopPanel");
  find(hall.friendDetailTopPanel, "FriendDetailTopPanel");
  find(hall.addFriendTopPanel, "AddFriendTopPanel");
  find(hall.addFriendInfoTopPanel, "AddFriendInfoTopPanel");

  RowActions::onOpenGameRecord.Connect(hall.scoreDetailTopPanel.Get(), &ScoreDetailTopPanel::Open);
  RowActions::onOpenFriend.Connect(hall.friendDetailTopPanel.Get(), &FriendDetailTopPanel::Open);
}

void OpenFinishedGame(HallManager& hall) {
  hall.scoreDetailTopPanel->Open(StaticData::isGameOverShowPanel);
}

}  // namespace quorvel
