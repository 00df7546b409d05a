/*
 * Drives the screen of one club, whose clubId goes into the requests sent here. A tab's toggle
 * moves the line and asks for that tab's data, and the routes bring the reply back to the matching
 * CallBack method, which fills the rows. Announcements and rooms are replaced as a whole, while
 * records arrive page by page under the control of recordPages. Swipes only switch toggles, so
 * they take the same path as taps.
 */
#include "clubs/main/club_panel.h"

#include <algorithm>

#include "clubs/club_manager.h"
#include "clubs/club_role.h"
#include "clubs/editors/create_gong_gao_top_panel.h"
#include "clubs/lists/club_list_panel.h"
#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/static_data.h"
#include "engine/anim/tween.h"
#include "engine/base/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "hall/create/create_game_popup.h"
#include "hall/hall_manager.h"
#include "uikit/style/shown_text.h"

namespace quorvel {
namespace {

constexpr int kRoomsPerPage = 100;
constexpr int kRecordsPerPage = 10;

bool ShowsAnything(const Ref<Node>& container) {
  return std::ranges::any_of(container->OwnedChildren(), &Node::IsActiveSelf);
}

// Only a missing list shows the placeholder; an empty one shows nothing.
void Replace(RowList& rows, const Reply& list) {
  rows.Show(list.Items());
  rows.ShowPlaceholder(!list.IsList());
}

}  // namespace

QUORVEL_COMPONENT(ClubPanel);

void ClubPanel::OnCreate() {
  clubName = Child<Label>("Panel/clubName");
  announcementContent.Bind(Child("Announcement/ClubContent"), "clubs/main/announcement_item");
  MatchContent.Bind(Child("Match/ClubContent"), "clubs/main/room_item");
  RecordContent.Bind(Child("Record/ClubContent"), "clubs/main/club_record_item");
  announcementContent.View()->onPullPastStart.Connect(this, &ClubPanel::SetGongGaoReflash);
  MatchContent.View()->onPullPastStart.Connect(this, &ClubPanel::SetMatchReflash);
  // The page number comes from the pager; clubId is read when the request is made, so it is the
  // club then open.
  recordPages.Bind(this, RecordContent.View(), [this](int page) {
    return NetMngr::Send("c/getClubRecord", {clubId, page, kRecordsPerPage});
  });
  BindTabs();
  BindButtons();
}

void ClubPanel::BindTabs() {
  line = Child("BottomLine");
  BindTab(GongGaoTog = Child<Toggle>("Announcement"), kAnnouncements);
  BindTab(MatchTog = Child<Toggle>("Match"), kRooms);
  BindTab(RecordTog = Child<Toggle>("Record"), kRecords);
  swipes = node->Get<ClubTouchMove>();
  swipes->AddFunction(SwipeDetector::ActionType::Left, this, [this] { left(); });
  swipes->AddFunction(SwipeDetector::ActionType::Right, this, [this] { right(); });
}

void ClubPanel::BindButtons() {
  createGongGaoBtn = Child("Announcement/ClubContent/CreateGongGaoBtn");
  createMatchBtn = Child("Match/ClubContent/CreateRoomBtn");
  OnTap("Announcement/ClubContent/CreateGongGaoBtn",
        [] { ClubManager::Open(ClubManager::clubManager->createGongGaoTopPanel); });
  OnTap("Match/ClubContent/CreateRoomBtn",
        [] { HallManager::singleton->createGamePopup->ShowView(CreateGamePopup::kClubTable); });
  OnTap("Panel/ClubInfo", [this] { NetMngr::Send("c/getClubInfo", {clubId}); });
  OnTap("Back/Share", [this] {
    SetActive(false);
    ClubManager::clubManager->clubListPanel->GetClubList();
  });
}

void ClubPanel::OnFrame() {
  const ClubManager& root = *ClubManager::clubManager;
  // Checked on every frame, so that swipes stop while any panel or popup lies over the screen and
  // work again once the last one has gone.
  swipes->isRun = !ShowsAnything(root.containerTop) && !ShowsAnything(root.containerPopup);
}

void ClubPanel::Open(std::string id, std::string_view name, int role) {
  // Compared before clubId is overwritten. Another club's rows and wallet must not show under the
  // new name, while reopening the same club keeps its rows until fresh ones arrive.
  if (id != clubId) {
    for (RowList* rows : {&announcementContent, &MatchContent, &RecordContent}) rows->Clear();
    CloseWallet();
  }
  clubId = std::move(id);
  clubName->SetText(name);
  MatchTog->SetOn(true);
  // Asks for the rooms without relying on the toggle, which may be on already and so have no
  // change to report.
  SetMatchReflash();
  // Only the owner and managers see the buttons that create announcements and rooms.
  const bool runsClub = role == kClubOwner || role == kClubManager;
  createGongGaoBtn->SetActive(runsClub);
  createMatchBtn->SetActive(runsClub);
  SetActive(true);
}

void ClubPanel::EnterRoom(const std::string& roomId) {
  NetMngr::Send("g/VMDesktopPlayerEnterRequest", {roomId});
  ExpectReturn();
}

// Stores the id and name in StaticData, where they outlast this panel's own state. It must run
// while clubId still names the club to return to.
void ClubPanel::ExpectReturn() {
  StaticData::clubId = clubId;
  StaticData::clubName = TextShownOn(clubName);
}

void ClubPanel::BindTab(const Ref<Toggle>& toggle, Tab tab) {
  toggle->onChanged.Connect(this, [this, toggle, tab](bool on) {
    // A switch also reports the toggle that goes off. Ignoring it keeps the old tab from loading
    // again.
    if (!on) return;
    MoveLineTo(toggle);
    ShowTab(tab);
  });
}

void ClubPanel::ShowTab(Tab tab) {
  // Kept up to date for left and right, which work out the neighbouring tab from it.
  toggleIndex = tab;
  switch (tab) {
    case kAnnouncements:
      return SetGongGaoReflash();
    case kRooms:
      return SetMatchReflash();
    case kRecords:
      return recordPages.Restart();
  }
}

void ClubPanel::MoveLineTo(const Ref<Toggle>& toggle) {
  // Stops the tweens of an earlier switch, so that quick taps don't leave two animations pulling
  // at the line. The line then stretches to 1.5 and shrinks back in 0.15 s each, which together
  // match the 0.3 s of the move.
  tween::StopAll(line);
  tween::ScaleX(line, 1.5f, 0.15f).OnComplete(this, [this] { tween::ScaleX(line, 1, 0.15f); });
  tween::MoveX(line, toggle->Child("Tab")->Position().x, 0.3f);
}

// From records it goes to rooms, from rooms to announcements; on announcements it selects the tab
// that is already on.
void ClubPanel::left() { (toggleIndex == kRecords ? MatchTog : GongGaoTog)->SetOn(true); }

// The mirror of left: announcements lead to rooms, rooms to records, and records stay.
void ClubPanel::right() { (toggleIndex == kAnnouncements ? MatchTog : RecordTog)->SetOn(true); }

void ClubPanel::SetGongGaoReflash() { NetMngr::Send("c/getGongGao", {clubId}); }

// Asks for page 1 only, so at most 100 rooms are requested and there is no paging as there is for
// records.
void ClubPanel::SetMatchReflash() { NetMngr::Send("c/getMatch", {clubId, 1, kRoomsPerPage}); }

void ClubPanel::GetGongGaoCallBack(const Reply& reply) {
  Replace(announcementContent, reply["GongGaoList"]);
}

void ClubPanel::GetMatchCallBack(const Reply& reply) { Replace(MatchContent, reply["gameInfo"]); }

// Sorts a reply into no data, failure or a page of records. With allPage 3 the pager is given 4 as
// the last page; if page 4 then turns out to have no data, it is given 4 again and the rows stay.
void ClubPanel::GetClubRecordCallBack(const Reply& reply) {
  if (reply.Text("message") == "暂无数据") {
    // No data on the first page means that the club has no records, so old rows go. On a later
    // page it only marks the end.
    if (recordPages.IsFirstPage()) RecordContent.Show({});
    return recordPages.Answered(recordPages.Page());
  }
  // Without a page count the reply is taken as a failure, and the rows already shown stay as they
  // are.
  if (!reply.Has("allPage")) return recordPages.Failed();

  // One page past the last is asked for too: games may have ended since the count was taken.
  recordPages.Answered(ToInt(reply.Int("allPage").value_or(1) + 1.0));
  const Reply list = reply["GameRecordLog"];
  // The first page starts the list afresh; later pages go below the rows already there.
  if (recordPages.IsFirstPage()) return Replace(RecordContent, list);
  RecordContent.Append(list.Items());
}

}  // namespace quorvel
