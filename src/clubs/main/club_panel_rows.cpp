#include <fmt/core.h>

#include "clubs/club_manager.h"
#include "clubs/club_row.h"
#include "clubs/main/club_panel.h"
#include "engine/ui/image.h"
#include "hall/hall_manager.h"
#include "records/notices/notice_content_top_panel.h"
#include "uikit/list/room_texts.h"
#include "uikit/list/row_actions.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr const char* kClubNotice = "2";

// An announcement's title. A tap opens its text.
class AnnouncementItem : public ClubRow {
  void SetInfo(const Reply& notice) override {
    Write("GongGaoText", notice.TextOr("title"));
    Write("TimeText", notice.TextOr("time"));
    LoadPicture("Head", notice.TextOr("iconUrl"));
    OnTap("", [id = notice.TextOr("id")] {
      HallManager::singleton->noticeContentTopPanel->Open(kClubNotice, id);
    });
  }
};

// A table of the club. A tap enters it.
class RoomItem : public ClubRow {
  void SetInfo(const Reply& room) override {
    LoadPicture("RoomHead", room.TextOr("url"));
    Write("Panel/DeskName", room.TextOr("deskName"));
    Write("RoomName2", "房主: " + room.TextOr("name") + " | 俱乐部: " + room.TextOr("clubName"));
    Write("Blinds/value", RoomBlindsText(room.TextOr("chouma")));
    Write("RoomPlayerCount/value", RoomSeatsText(room.TextOr("roomPeopleCount"), "9"));
    Write("Time/value", room.TextOr("time"));
    Write("RoomState", RoomStateText(room.TextOr("state", "1")));
    Child("Panel/baoxian")->SetActive(room.Int("insurance") == 1);
    const Ref<Image> gameType = Child<Image>("Panel/gametype");
    UiTextCompat::ApplySprite(gameType,
                              fmt::format("img/gtype_{}", room.Int("gameType").value_or(0)));
    gameType->SetActive(static_cast<bool>(gameType->GetSprite()));
    OnTap("", [id = room.TextOr("roomId")] { ClubManager::clubManager->clubPanel->EnterRoom(id); });
  }
};

// A finished game of the club. A tap opens its detail.
class ClubRecordItem : public ClubRow {
  void SetInfo(const Reply& game) override {
    LoadPicture("Head", game.TextOr("url"));
    Write("myName", game.TextOr("deskName"));
    Write("Blinds/value", game.TextOr("chouma"));
    Write("Time/value", game.TextOr("time"));
    Write("endTime", game.TextOr("date"));
    const bool lost = game.Int64("score").value_or(0) < 0;
    Write(lost ? "Lose" : "Win", game.TextOr("score", "0"));
    Child(lost ? "Win" : "Lose")->SetActive(false);
    OnTap("", [id = game.TextOr("id")] { RowActions::onOpenGameRecord.Emit(id); });
  }
};

}  // namespace

QUORVEL_COMPONENT(AnnouncementItem);
QUORVEL_COMPONENT(RoomItem);
QUORVEL_COMPONENT(ClubRecordItem);

}  // namespace quorvel
