/*
 * Fills the three kinds of rows on the club screen: announcements, rooms and finished games. As
 * each row gets its data, SetData picks the fields and their defaults, and SetInfo writes them and
 * sets the tap. Taps leave the row in different ways: through the hall's notice panel, through
 * ClubPanel, or through a signal. The closures hold their own copy of the id, because they run
 * after the reply's texts may be gone.
 */
#include <fmt/core.h>

#include "clubs/club_manager.h"
#include "clubs/club_row.h"
#include "clubs/main/club_panel.h"
#include "engine/base/numbers.h"
#include "engine/ui/image.h"
#include "hall/hall_manager.h"
#include "records/notices/notice_content_top_panel.h"
#include "uikit/list/room_texts.h"
#include "uikit/list/row_actions.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// Tells the notice panel which kind of notice the id belongs to.
constexpr const char* kClubNotice = "2";

// An announcement's title. A tap opens its text.
class AnnouncementItem : public ClubRow {
  void SetData(const Reply& notice) override {
    SetInfo(notice.TextOr("title"), notice.TextOr("time"), notice.TextOr("id"),
            notice.TextOr("iconUrl"));
  }

  void SetInfo(std::string_view title, std::string_view time, const std::string& id,
               std::string_view iconUrl) {
    Write("GongGaoText", title);
    Write("TimeText", time);
    LoadPicture("Head", iconUrl);
    OnTap("", [id] { HallManager::singleton->noticeContentTopPanel->Open(kClubNotice, id); });
  }
};

// A table of the club. A tap enters it.
class RoomItem : public ClubRow {
  // Missing fields get defaults that still give a full row: state "1", and 0 for insurance and
  // gameType.
  void SetData(const Reply& room) override {
    SetInfo(room.TextOr("roomId"), room.TextOr("url"), room.TextOr("deskName"), room.TextOr("name"),
            room.TextOr("chouma"), room.TextOr("roomPeopleCount"), room.TextOr("time"),
            room.TextOr("state", "1"), room.TextOr("clubName"), room.Int("insurance").value_or(0),
            room.Int("gameType").value_or(0));
  }

  void SetInfo(const std::string& roomId, std::string_view url, std::string_view deskName,
               std::string_view hostName, std::string_view blinds, std::string_view playerCount,
               std::string_view time, std::string_view state, std::string_view clubName,
               int insurance, int gameType) {
    LoadPicture("RoomHead", url);
    Write("Panel/DeskName", deskName);
    Write("RoomName2", fmt::format("房主: {} | 俱乐部: {}", hostName, clubName));
    Write("Blinds/value", RoomBlindsText(blinds));
    Write("RoomPlayerCount/value", RoomSeatsText(playerCount, "9"));
    Write("Time/value", time);
    Write("RoomState", RoomStateText(state));
    // Only the value 1 shows the mark; 0, a missing field or any other number hides it.
    Child("Panel/baoxian")->SetActive(insurance == 1);
    const Ref<Image> mark = Child<Image>("Panel/gametype");
    // The type number is part of the sprite's name: 3 asks for img/gtype_3.
    UiTextCompat::ApplySprite(mark, fmt::format("img/gtype_{}", gameType));
    // A type without a picture leaves the image with no sprite, and it is hidden rather than drawn
    // blank.
    mark->SetActive(static_cast<bool>(mark->GetSprite()));
    // Goes through ClubPanel instead of sending the request here, because EnterRoom also notes the
    // club to come back to.
    OnTap("", [roomId] { ClubManager::clubManager->clubPanel->EnterRoom(roomId); });
  }
};

// A finished game of the club. A tap opens its detail.
class ClubRecordItem : public ClubRow {
  void SetData(const Reply& game) override {
    SetInfo(game.TextOr("id"), game.TextOr("url"), game.TextOr("deskName"), game.TextOr("chouma"),
            game.TextOr("time"), game.TextOr("date"), game.TextOr("score", "0"));
  }

  void SetInfo(const std::string& paijuId, std::string_view url, std::string_view deskname,
               std::string_view strblinds, std::string_view playTime, std::string_view endTime,
               std::string_view score) {
    LoadPicture("Head", url);
    Write("myName", deskname);
    Write("Blinds/value", strblinds);
    Write("Time/value", playTime);
    Write("endTime", endTime);
    // The sign picks one of two labels, and the other is hidden. "-50" goes to Lose; "120", "0"
    // and text that is not a number go to Win. The score is written as received, and parsed only
    // for its sign.
    const bool lost = ParseInt64(score).value_or(0) < 0;
    Write(lost ? "Lose" : "Win", score);
    Child(lost ? "Win" : "Lose")->SetActive(false);
    // A signal carries the game's id, so this row need not know which screen shows the detail.
    OnTap("", [paijuId] { RowActions::onOpenGameRecord.Emit(paijuId); });
  }
};

}  // namespace

QUORVEL_COMPONENT(AnnouncementItem);
QUORVEL_COMPONENT(RoomItem);
QUORVEL_COMPONENT(ClubRecordItem);

}  // namespace quorvel
