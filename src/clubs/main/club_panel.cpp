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

namespace quorvel {
namespace {

constexpr const char* kTabNames[] = {"Announcement", "Match", "Record"};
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
  announcements.Bind(Child("Announcement/ClubContent"), "clubs/main/announcement_item");
  rooms.Bind(Child("Match/ClubContent"), "clubs/main/room_item");
  records.Bind(Child("Record/ClubContent"), "clubs/main/club_record_item");
  announcements.View()->onPullPastStart.Connect(this, &ClubPanel::SetGongGaoReflash);
  rooms.View()->onPullPastStart.Connect(this, &ClubPanel::SetMatchReflash);
  recordPages.Bind(this, records.View(), [this](int page) {
    return NetMngr::Send("c/getClubRecord", {clubId, page, kRecordsPerPage});
  });
  BindTabs();
  BindButtons();
}

void ClubPanel::BindTabs() {
  line = Child("BottomLine");
  for (const Tab tab : {kAnnouncements, kRooms, kRecords}) {
    TabToggle(tab)->onChanged.Connect(this, [this, tab](bool on) { OnTabChanged(tab, on); });
  }
  swipes = node->Get<ClubTouchMove>();
  swipes->AddFunction(SwipeDetector::ActionType::Left, this, [this] { Swipe(-1); });
  swipes->AddFunction(SwipeDetector::ActionType::Right, this, [this] { Swipe(1); });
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
  swipes->isRun = !ShowsAnything(root.containerTop) && !ShowsAnything(root.containerPopup);
}

void ClubPanel::Open(std::string id, std::string_view name, int role) {
  if (id != clubId) {
    for (RowList* rows : {&announcements, &rooms, &records}) rows->Clear();
    CloseWallet();
  }
  clubId = std::move(id);
  clubName->SetText(name);
  TabToggle(kRooms)->SetOn(true);
  SetMatchReflash();
  const bool runsClub = role == kClubOwner || role == kClubManager;
  createGongGaoBtn->SetActive(runsClub);
  createMatchBtn->SetActive(runsClub);
  SetActive(true);
}

void ClubPanel::EnterRoom(const std::string& roomId) {
  NetMngr::Send("g/VMDesktopPlayerEnterRequest", {roomId});
  StaticData::clubId = clubId;
  StaticData::clubName = clubName->Text();
}

Ref<Toggle> ClubPanel::TabToggle(int tab) const { return Child<Toggle>(kTabNames[tab - 1]); }

void ClubPanel::OnTabChanged(Tab tab, bool on) {
  if (!on) return;
  toggleIndex = tab;
  MoveLineTo(tab);
  switch (tab) {
    case kAnnouncements:
      return SetGongGaoReflash();
    case kRooms:
      return SetMatchReflash();
    case kRecords:
      return recordPages.Restart();
  }
}

void ClubPanel::MoveLineTo(Tab tab) {
  tween::StopAll(line);
  tween::ScaleX(line, 1.5f, 0.15f).OnComplete(this, [this] { tween::ScaleX(line, 1, 0.15f); });
  tween::MoveX(line, TabToggle(tab)->Child("Tab")->Position().x, 0.3f);
}

void ClubPanel::Swipe(int step) {
  TabToggle(std::clamp<int>(toggleIndex + step, kAnnouncements, kRecords))->SetOn(true);
}

void ClubPanel::SetGongGaoReflash() { NetMngr::Send("c/getGongGao", {clubId}); }

void ClubPanel::SetMatchReflash() { NetMngr::Send("c/getMatch", {clubId, 1, kRoomsPerPage}); }

void ClubPanel::GetGongGaoCallBack(const Reply& reply) {
  Replace(announcements, reply["GongGaoList"]);
}

void ClubPanel::GetMatchCallBack(const Reply& reply) { Replace(rooms, reply["gameInfo"]); }

void ClubPanel::GetClubRecordCallBack(const Reply& reply) {
  if (reply.Text("message") == "暂无数据") {
    if (recordPages.IsFirstPage()) records.Show({});
    return recordPages.Answered(recordPages.Page());
  }
  if (!reply.Has("allPage")) return recordPages.Failed();

  // One page past the last is asked for too: games may have ended since the count was taken.
  recordPages.Answered(ToInt(reply.Int("allPage").value_or(1) + 1.0));
  const Reply list = reply["GameRecordLog"];
  if (recordPages.IsFirstPage()) return Replace(records, list);
  records.Append(list.Items());
}

}  // namespace quorvel
